/*
 * Feeds randomly damaged levels, resources and preferences to the editor and the game.
 * PileUpFaults mutates a file again and again and keeps each mutant that the program accepts, so
 * later tries build on earlier faults. The tests then demand that a refusal is reported and
 * changes nothing, and that accepted damage can still be saved, reopened or played.
 */
#include "editor/frame/load_module.h"
#include "editor/frame/message_window.h"
#include "editor/frame/project_folder.h"
#include "editor/frame/save_module.h"
#include "game/interface/hud/game_ui.h"
#include "game/launch.h"
#include "game/level_file/level_objects.h"
#include "game/world/player/player.h"
#include "runtime/device/preferences.h"
#include "runtime/ui/text.h"
#include "support/editor_test.h"
#include "support/mutants.h"

namespace vt {
namespace {

/// Each file that both programs read, mutated at random. Faults that are accepted pile up, so that one
/// start tries many.
class DamagedFiles : public EditorTest {
protected:
  // Starts from a level meant to be mutated, copied into the project so that the original stays
  // untouched.
  DamagedFiles() {
    Put(level, *Files::Read(Paths::Content().parent_path() / "tests/game/level_file/every_kind.vlpl"));
  }

  static void Put(const Path& file, std::string_view bytes) {
    ASSERT_FALSE(Files::Write(file, bytes, Files::Sync::No));
  }

  // A snapshot of paths and bytes; comparing two of them reveals files that were changed, added or
  // removed.
  std::map<Path, std::string> ProjectFiles() const {
    std::map<Path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project.folder())) {
      if (entry.is_regular_file()) files[entry] = *Files::Read(entry);
    }
    return files;
  }

  /// Leaves the file with every fault that `accepts` lets through.
  void PileUpFaults(const Path& file, int tries, FunctionRef<bool()> accepts) {
    std::string kept = *Files::Read(file);
    for (int i = 0; i < tries; ++i) {
      const std::string next = Mutant(kept, dice);
      Put(file, next);
      // A refused mutant is dropped, and the next try starts again from the last accepted text.
      if (accepts()) kept = next;
    }
    // The last try may have been refused and still be on disk, so the accepted text is written
    // back.
    Put(file, kept);
  }

  void Launch(const Program& program, const std::string& scene) {
    // Each launch gets a new world, so nothing carries over from an earlier one in the same test.
    world.emplace();
    program.launch(scene);
    Pass(1);
  }

  // The level's path is built from the project, so the project must be declared first.
  const LevelProject project = EditedProject(LevelProject::kMainStory);
  const Path level = project.LevelPath("Damaged");
  RandomStream dice = MutationDice();
};

TEST_F(DamagedFiles, TheEditorRefusesALevelOrItsResourcesByNameOrCanSaveAndOpenThemAgain) {
  LoadModule& loader = *engine().Get<LoadModule>();
  SaveModule& saver = *engine().Get<SaveModule>();
  std::vector<Path> files{level};
  for (const auto kind : LevelProject::kResources) files.push_back(project.ResourcePath(kind));

  // Collects whether loads succeeded; a size of 2 at the end proves that both acceptance and
  // refusal were tried.
  std::set<bool> outcomes;
  for (const Path& file : files) {
    PileUpFaults(file, file == level ? 40 : 10, [&] {
      const auto onDisk = ProjectFiles();
      // Taken before the load, to show that a refusal leaves the open level as it was.
      const std::string open = saver.CreateXmlData().Print();
      // The level is what gets opened even when a resource is the damaged file, and the message
      // must name the damaged one.
      const bool loaded = loader.LoadLocalFile(level);
      if (!loaded) {
        EXPECT_THAT(MessageWindow::Instance()->messageText->text,
                    testing::HasSubstr(file.filename().string()));
        EXPECT_EQ(saver.CreateXmlData().Print(), open);
      }
      Step(2);
      EXPECT_TRUE(ProjectFiles() == onDisk) << "Loading changed a file";
      outcomes.insert(loaded);
      return loaded;
    });
    // A failure prints the damaged level whole, since random faults are hard to find again; for a
    // resource it prints the path.
    SCOPED_TRACE(file == level ? *Files::Read(file) : file.string());
    ASSERT_TRUE(loader.LoadLocalFile(level));
    Pass(0.2f);
    // What was accepted must also survive a round trip: it is saved over the damaged file and
    // opened again without errors.
    saver.SaveLocalFile();
    ASSERT_TRUE(loader.LoadLocalFile(level)) << MessageWindow::Instance()->messageText->text;
    ASSERT_EQ(TakeErrors(), "");
  }
  EXPECT_EQ(outcomes.size(), 2u);
}

TEST_F(DamagedFiles, TheGamePlaysOnWhateverLevelAndResourcesItAccepts) {
  const auto reads = [&] {
    try {
      project.LoadResources();
      MakeLevelObjects(project.LoadLevel("TestDrom"));
      return true;
    } catch (const FileError&) {
      return false;
    }
  };
  PileUpFaults(project.LevelPath("TestDrom"), 25, reads);
  // The level keeps its faults while the resources are damaged, so each resource is tried together
  // with a faulty level.
  for (const auto kind : LevelProject::kResources) PileUpFaults(project.ResourcePath(kind), 3, reads);
  const auto onDisk = ProjectFiles();

  // A level may have lost something that its scene or another object names: that is told, not fatal.
  Launch(GameProgram(), "TestDrom");
  const std::string errors = TakeErrors();
  // The player itself may be among the losses, but then an error must say so.
  EXPECT_TRUE(Player::Instance() || !errors.empty());
  EXPECT_TRUE(ProjectFiles() == onDisk);
}

TEST_F(DamagedFiles, TheGameLeavesOutAPieceOfAbsurdSize) {
  LevelFile mistyped = project.LoadLevel("TestDrom");
  // One object gets the absurd scale; the player must still appear, so the rest of the level has
  // to load.
  mistyped.objects[0][0].scale = Vec3(99999);
  project.SaveLevel("TestDrom", mistyped);
  Launch(GameProgram(), "TestDrom");
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("is too large"));
  EXPECT_TRUE(Player::Instance());
}

TEST_F(DamagedFiles, BothProgramsStartOnAnyPreferences) {
  const Path file = Paths::Data() / "preferences.xml";
  std::string text = *Files::Read(Paths::Content().parent_path() / "tests/editor/preferences.xml");
  for (int i = 0; i < 40; ++i) {
    const std::string next = Mutant(text, dice);
    // The world is replaced before each mutant is written, so the read below starts without
    // earlier preferences.
    world.emplace();
    Put(file, next);
    // The result is ignored: the call is there to make the file be read.
    Preferences::GetInt("GAME_FPS");
    if (Files::Exists(file))
      text = next;
    else
      EXPECT_EQ(Files::Read(Path(file) += ".damaged"), next);
  }

  SCOPED_TRACE(text);
  Put(file, text);
  // The same surviving preferences serve the editor, the game's first scene and a level in turn.
  Launch(EditorProgram(), EditorProgram().firstScene);
  Launch(GameProgram(), GameProgram().firstScene);
  Launch(GameProgram(), "TestDrom");
  for (const char* window : {"//PauseMenu", "//FullMapWindow", "//GameSettingsWindow"}) {
    GameUI::Instance()->At(window).Send("ShowWindow");
    Pass(0.2f);
  }
  EXPECT_GT(Screen::Get().renderScale, 0);
  EXPECT_EQ(TakeErrors(), "");
}

}  // namespace
}  // namespace vt
