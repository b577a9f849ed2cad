/*
 * Plays three machines of Floor 1: the generator, the steam pipes and the fuel station. Place lays
 * a floor with one of them and returns it; the tests then call its handlers or tap its buttons,
 * let the animations run, and check the quest, the bag and the movement lock.
 */
#include "game/state/bag.h"
#include "game/state/saves/snapshots.h"
#include "game/story/floor1/floor1_test.h"
#include "game/story/floor1/power_generator.h"
#include "game/story/floor1/quest_pipes.h"
#include "game/story/floor1/rocket_fuel_station.h"
#include "game/world/enemy/enemy.h"
#include "game/world/props/trap_pipe_steam.h"
#include "runtime/ui/button.h"
#include "runtime/ui/slider.h"

namespace vt {
namespace {

class Floor1Machines : public Floor1Test {
protected:
  template <class Machine>
  Machine& Place(std::string_view name) {
    // The template name and the type must agree, as the component is then looked up on the object
    // laid here.
    Start(
        fmt::format(R"(<Object name="It" use="Other/{}" pos="10 0 0" GameObjectLayer.objectId="7"/>)", name));
    return level->At<Machine>("INTERACT/It");
  }
  static void Carry(std::string_view item) {
    Instantiate(Content::Get().Template(fmt::format("ItemsForInteract/{}", item)),
                Bag::Instance()->specialItemsContent);
  }
};

TEST_F(Floor1Machines, NoSaveHoldsAPulledGeneratorWithoutItsProgress) {
  auto& generator = Place<PowerGenerator>("PowerGenerator");
  Set("backup_power", Status::Accepted);
  // A reference, so the loop sees the progress change on the very frame it does.
  const int& progress = Story::Quest("backup_power").currProgress;
  generator.OnInteract();
  generator.ClickPullTheLever();
  int frames = 0;
  for (; progress == 0 && frames < 300; ++frames) {
    // A save with the generator used but not counted would cost the player its progress after
    // loading, so each frame of the wait is checked.
    ASSERT_FALSE(GenerateLevelSaveData().interacts.at(0).used);
    if (!Locked()) generator.OnInteract();  // Nor can it be pulled twice meanwhile.
    Step();
  }
  EXPECT_NEAR(frames * kFrame, 3.2f, 0.1f);
  EXPECT_TRUE(GenerateLevelSaveData().interacts.at(0).used);
  EXPECT_FALSE(Locked());
}

TEST_F(Floor1Machines, TheLastGeneratorBringsThePowerBackButNotUnderAttack) {
  auto& generator = Place<PowerGenerator>("PowerGenerator");
  Set("backup_power", Status::Accepted);
  Story::Quest("backup_power").currProgress = 1;
  // An empty entry will do: having anything on the list is what refuses the hero.
  Hero().attackers.emplace_back();
  generator.OnInteract();
  EXPECT_FALSE(Locked());

  Hero().attackers.clear();
  generator.OnInteract();
  generator.ClickButtonCancel();
  generator.OnInteract();
  Pass(1);
  Tap(generator.ui->At("ButtonPull"));
  // Longer than the pull, which the test above times at about 3.2 seconds.
  Pass(3.4f);
  EXPECT_EQ(GlobalVars::Instance()->GetIntValue("backup_power_work"), 1);
  EXPECT_EQ(Heard(), "after_enable_backup_power 0");
}

TEST_F(Floor1Machines, OnlyTheValveShutsOffTheSteam) {
  auto& pipes = Place<QuestPipes>("QuestPipes");
  // Assignment returns the vector itself, so layers shows the floor's later switches.
  auto& layers =
      LevelEngine::Instance()->levelLayers = {{"SteamPipe_Work", true}, {"SteamPipe_Disable", false}};
  pipes.OnInteract();
  EXPECT_FALSE(pipes.ui->At<Button>("ButtonItem").interactable);
  // The handler is called past its disabled button and must still do nothing without the valve.
  pipes.ClickOnItem();
  Pass(1);
  EXPECT_FALSE(pipes.ui->At("ButtonPull").active());
  pipes.ClickButtonCancel();

  Carry("valve");
  pipes.OnInteract();
  for (const char* button : {"ButtonItem", "ButtonPull"}) {
    Pass(0.6f);
    Tap(pipes.ui->At(button));
  }
  // The hero is held for more than 6 seconds after the last tap and is free again by 6.4.
  Pass(6);
  EXPECT_TRUE(Locked());
  Pass(0.4f);
  EXPECT_FALSE(Locked() || Bag::Instance()->HaveSpecialItem("valve"));
  EXPECT_TRUE(pipes.alreadyUsed() && !layers[0].show && layers[1].show);
  EXPECT_EQ(level->At<TrapPipeSteam>("//Jet2").workType, TrapPipeSteam::WorkType::Off);
}

TEST_F(Floor1Machines, TheStationStartsOverAfterACancelAndEndsTheQuestAtFullPumps) {
  auto& station = Place<RocketFuelStation>("RocketFuelStation");
  Carry("rocket_card");
  station.OnInteract();
  station.ClickOnItem();
  Pass(2.7f);
  station.ClickCreateNewRoute();
  station.ClickRescueZone();
  station.slider1->SetValue(1);
  station.ClickButtonCancel();

  station.OnInteract();
  EXPECT_TRUE(station.ui->At("ControlScreen/1").active() && !station.ui->At("ButtonItem").active());
  // Pump 1 was full before the cancel. Had it kept that value, these two would complete the set
  // and the station would finish here.
  station.slider2->SetValue(1);
  station.slider3->SetValue(1);
  Pass(4);
  EXPECT_TRUE(!station.alreadyUsed() && Bag::Instance()->HaveSpecialItem("rocket_card"));

  station.slider1->SetValue(1);
  Pass(4);
  EXPECT_TRUE(station.alreadyUsed());
  EXPECT_FALSE(Locked() || Bag::Instance()->HaveSpecialItem("rocket_card"));
  EXPECT_EQ(Story::CurrentStep(), Story::Step::RocketFuelled);
  EXPECT_EQ(Story::StatusOf("return_to_rescure_zone_2"), Status::Accepted);
}

}  // namespace
}  // namespace vt
