/*
 * Breaks level files on purpose and checks that a failed load brings up a notice, returns to a
 * scene that works and leaves the save slots alone. The fixture copies the packed story into the
 * data folder, and Break and Mend remove and restore single levels there. Each test notes the
 * state, starts a load that must fail, waits for the notice, compares, then mends the level and
 * goes the same way again. TakeErrors is called after each failure to collect the message that is
 * expected.
 */
#include <regex>

#include "game/interface/hud/game_ui.h"
#include "game/interface/menu/failed_load_notice.h"
#include "game/interface/menu/load_game_window.h"
#include "game/interface/menu/loading_panel.h"
#include "game/interface/menu/main_menu.h"
#include "game/level_file/level_project.h"
#include "game/state/provider.h"
#include "game/state/saves/load_game_module.h"
#include "game/state/saves/save_folder.h"
#include "game/state/saves/save_game_module.h"
#include "game/world/player/player.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/text.h"
#include "support/game_test.h"

namespace vt {
namespace {

using testing::HasSubstr;

/// The real floors and menu, playing a copy of the story in the data folder that a level designer can break.
class FailedLoadTest : public GameTest {
protected:
  // Runs before any scene is loaded, so the floors are built from this copy and the packed story
  // is never changed.
  FailedLoadTest() {
    Preferences::SetInt("GDPR", 1);  // So that the menu comes up.
    // The copy makes the last folder itself, but the folders above it must exist.
    std::filesystem::create_directories(Story().folder().parent_path());
    std::filesystem::copy(LevelProject::Packed().folder(), Story().folder(),
                          std::filesystem::copy_options::recursive);
  }

  static LevelProject Story() { return {Paths::Data(), LevelProject::kMainStory}; }
  static Path LevelFile(std::string_view level) { return Story().LevelPath(level); }
  static void Break(std::string_view level) { std::filesystem::remove(LevelFile(level)); }
  static void Mend(std::string_view level) {
    std::filesystem::copy_file(LevelProject::Packed().LevelPath(level), LevelFile(level),
                               std::filesystem::copy_options::overwrite_existing);
  }

  static Path Base() { return SaveFolder::BaseFolder(); }
  // Reads every file of every slot into one map, so a single comparison shows whether anything was
  // written. The slot number goes in front of the name, as in "1/name", because slots hold files
  // of the same names.
  static SaveFiles Slots() {
    SaveFiles all;
    for (int slot = 0; slot < SaveFolder::kSlotCount; ++slot) {
      for (auto& [name, bytes] : SaveFolder::Slot(Base(), slot).Read())
        all[fmt::format("{}/{}", slot, name)] = bytes;
    }
    return all;
  }
  static SaveFolder WorkingCopy() { return SaveFolder::WorkingCopy(Base() / SaveFolder::kWorkingFolder); }

  static Player& Hero() { return *Player::Instance(); }
  static LoadingPanel& Panel() { return *GameUI::Instance()->loadingPanel; }

  // Starts a floor directly, without the loading screen, and makes sure that its state is restored
  // before a test changes the hero.
  void Play(std::string_view floor) {
    Scenes::Get().Load(std::string(floor));
    Pass(0.3f);
    ASSERT_TRUE(LoadGameModule::Instance()->FloorIsRestored());
  }

  /// Waits out the loading screen, and the notice that comes up instead of the next scene, which it returns.
  FailedLoadNotice* WaitForNotice() {
    // Gives up after 540 frames, which is nine seconds at 60 frames a second, and returns null, so
    // callers must check the result.
    for (int frame = 0; frame < 60 * 9; ++frame) {
      const Ref<Object> found = World::Get().Find("FailedLoadNotice");
      const Ref<FailedLoadNotice> notice = found ? found->Get<FailedLoadNotice>() : nullptr;
      // The notice may exist before its window is open, so finding the object is not enough.
      if (notice && notice->window->activeInScene()) return &*notice;
      Step();
    }
    return nullptr;
  }

  /// Rides the loading screen to a scene, as the elevator does.
  void Ride(const std::string& floor) {
    // The ride takes the game along in the cache, so it must be saved before the load begins. A
    // failed assertion leaves only this helper, and the test goes on.
    ASSERT_TRUE(SaveGameModule::Instance()->SaveGameInCache());
    Panel().StartLoadScene(floor, LoadingPanel::kIntoGame);
  }
};

// The hero differs from his save in slot 1 at the time of the ride, so the checks can tell the
// present game from the saved one: 21 health if it came back, 37 if the slot was loaded instead.
TEST_F(FailedLoadTest, ARideToAFloorThatCannotBeBuiltComesBackToTheFloorAsItWasAndWorksOnceItIsMended) {
  Play("TestDrom");
  Hero().hp = 37;
  ASSERT_TRUE(SaveGameModule::Instance()->SaveGame(1));
  // What the player has done since.
  Hero().hp = 21;
  Hero().currExp = 3;
  // Away from where the floor put him, so a floor that merely started afresh would be noticed.
  const Vec3 place = Hero().object().position() + Vec3(2, 0, 1);
  Hero().object().SetPosition(place);
  // Taken after the last deliberate save: any later difference was made by the ride.
  const SaveFiles slots = Slots();

  Break("Floor1");
  Ride("Floor1");
  FailedLoadNotice* notice = WaitForNotice();
  ASSERT_TRUE(notice);
  const std::string error = TakeErrors();
  EXPECT_THAT(error, HasSubstr("Floor1.vlpl: the file cannot be read"));
  EXPECT_EQ(notice->sceneText->text, "Floor1");
  // The log ends each message with a line break, which the notice leaves out.
  EXPECT_EQ(notice->failureText->text + "\n", error) << "the notice tells it as the log does";
  EXPECT_EQ(Time::Scale(), 0) << "the floor waits for the notice to be read";

  EXPECT_EQ(Scenes::Get().activeName(), "TestDrom");
  EXPECT_FALSE(GameUI::Instance()->loadingPanel->object().activeInScene());
  EXPECT_EQ(Hero().hp, 21);
  EXPECT_EQ(Hero().currExp, 3);
  EXPECT_THAT(Hero().object().position(), IsNear(place, 0.02f));
  EXPECT_EQ(Slots(), slots);
  // The failed ride must not leave a save for the floor that was never built.
  EXPECT_FALSE(LoadGameModule::Instance()->HasSaveFileForTargetLevel("Floor1"));

  notice->Close();
  Step();
  EXPECT_EQ(Time::Scale(), 1);
  Mend("Floor1");
  // The second ride carries the same game, so the health of 21 arrives on the new floor and the
  // slots still do not change.
  Ride("Floor1");
  Pass(7);
  EXPECT_EQ(Scenes::Get().activeName(), "Floor1");
  EXPECT_EQ(Hero().hp, 21);
  EXPECT_EQ(Slots(), slots);
}

// Two ways back are tried: a load chosen during play returns to the game that was running, while a
// load after death has no such game and ends in the menu.
TEST_F(FailedLoadTest, ALoadFromAFloorThatCannotBeBuiltTakesBackTheGameItGaveUp) {
  Play("TestDrom");
  ASSERT_TRUE(SaveGameModule::Instance()->SaveGame(2));
  // The same game, said to be on a floor that will not build.
  SaveFiles moved = SaveFolder::Slot(Base(), 2).Read();
  // A reference into the map, so the edit below changes the files that go into slot 3.
  std::string& player = moved.at(std::string(SaveFolder::kPlayerFile));
  player = std::regex_replace(player, std::regex("CurrLevel=\"TestDrom\""), "CurrLevel=\"Floor1\"");
  SaveFolder::Slot(Base(), 3).Replace(moved);
  // Slot 2 and its copy in slot 3 were saved before this, so 21 health and 3 experience can only
  // come from the game that was given up.
  Hero().hp = 21;
  Hero().currExp = 3;
  const SaveFiles slots = Slots();

  Break("Floor1");
  auto& window = *GameUI::Instance()->object().GetInChildren<LoadGameWindow>();
  window.ShowWindow();
  window.ClickOnSlot(3);
  window.ClickConfirmLoad();
  FailedLoadNotice* notice = WaitForNotice();
  ASSERT_TRUE(notice);
  EXPECT_THAT(TakeErrors(), HasSubstr("Floor1.vlpl"));
  EXPECT_EQ(Scenes::Get().activeName(), "TestDrom");
  EXPECT_EQ(Hero().hp, 21);
  EXPECT_EQ(Hero().currExp, 3);
  EXPECT_EQ(Slots(), slots);
  notice->Close();

  // A death, and a last save (slot 3, the newest) that will not build either: the menu, every slot as it was.
  ASSERT_EQ(LoadGameModule::Instance()->GetLastWriteSlotForContinue(), 3);
  Hero().Death();
  // Loads the newest save, which the check above has shown to be slot 3, and its floor is still
  // broken.
  GameUI::Instance()->DeathPanelClickFromLastSave();
  notice = WaitForNotice();
  ASSERT_TRUE(notice);
  EXPECT_THAT(TakeErrors(), HasSubstr("Floor1.vlpl"));
  EXPECT_EQ(Scenes::Get().activeName(), "MainMenu");
  EXPECT_EQ(Slots(), slots);

  // The slot itself was never damaged, so with the floor mended the menu's continue button can
  // load it.
  Mend("Floor1");
  notice->Close();
  Pass(4);
  MainMenu::Instance()->ClickOnContinue();
  Pass(7);
  EXPECT_EQ(Scenes::Get().activeName(), "Floor1");
}

// The failure happens after the stores of a new game were made, so they must be gone again and the
// menu must have one fresh set.
TEST_F(FailedLoadTest, ANewGameOnAFloorThatCannotBeBuiltComesBackToAWorkingMenuWithFreshStores) {
  Provider::Instance()->object().Destroy();  // The menu brings its own.
  Scenes::Get().Load("MainMenu");
  Pass(4);
  // Cutting the file at 3000 bytes leaves it readable but ends it inside a tag, so this fails in
  // the parser and not, like a removed file, on opening.
  std::filesystem::resize_file(LevelFile("Floor0"), 3000);
  MainMenu::Instance()->ClickOnDifficult(2);
  FailedLoadNotice* notice = WaitForNotice();
  ASSERT_TRUE(notice);
  EXPECT_THAT(TakeErrors(), HasSubstr("Floor0.vlpl:14: Error parsing start element tag"));
  EXPECT_EQ(Scenes::Get().activeName(), "MainMenu");
  // The failed game was started with difficulty 2, which is Hard, so Easy shows that its choice
  // did not survive.
  EXPECT_EQ(Provider::Instance()->gameDifficult, Provider::GameDifficult::Easy) << "a menu as it comes up";
  // Counts the providers at the root of the stage. Two would mean that those of the failed game
  // live on beside the menu's.
  int stores = 0;
  for (const Object& root : World::Get().stage().children()) stores += root.Get<Provider>() ? 1 : 0;
  EXPECT_EQ(stores, 1) << "those of the game that did not begin are gone";
  // No files of the failed game may stay in the working folder, where the next game would meet
  // them.
  EXPECT_EQ(WorkingCopy().Read(), SaveFiles{});
  notice->Close();

  Mend("Floor0");
  Pass(4);
  MainMenu::Instance()->ClickOnDifficult(2);
  Pass(7);
  EXPECT_EQ(Scenes::Get().activeName(), "Floor0");
  EXPECT_EQ(Provider::Instance()->gameDifficult, Provider::GameDifficult::Hard);
}

}  // namespace
}  // namespace vt
