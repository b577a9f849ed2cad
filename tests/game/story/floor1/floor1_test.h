/*
 * Sets up a small Floor 1 on which tests can run the story script without playing the game up to
 * that point. The constructor fills the shared quest and variable tables, then Start lays the
 * floor from XML with stub dialogues and short paths and hands back the script. A test puts quests
 * into the state it needs, calls the script or a machine, and checks what Heard and Locked report.
 */
#pragma once

#include "game/interface/hud_test.h"
#include "game/interface/windows/dialogue_parser.h"
#include "game/state/global_vars.h"
#include "game/state/quests_bd.h"
#include "game/story/floor1/floor1.h"
#include "game/story/story.h"
#include "game/world/floor/level_engine.h"
#include "game/world/npc/npc.h"
#include "game/world/player/player_movement_controller.h"

namespace vt {

/// Floor 1's script and cast on bare ground. Each branch of each dialogue is one line: "ident branch".
class Floor1Test : public HudTest {
protected:
  using Status = LevelQuest::QuestStatus;

  // Both tables live in singletons, so they are assigned whole: whatever an earlier test left in
  // them is gone before the script looks anything up.
  Floor1Test() {
    auto& quests = QuestsBD::Instance()->bd;
    // Two generators complete backup_power. A test that wants the last one sets currProgress to 1,
    // and a single pull makes it 2.
    quests = {{.questIdent = "backup_power", .targetProgress = 2, .eventAfterComplete = "BackupPowerEnabled"},
              {.questIdent = "rocket_fuel", .eventAfterComplete = "RocketFuelLaunched"}};
    for (const char* ident : {"to_rescue_zone", "kesh_help", "return_to_rescure_zone_2", "ab_album",
                              "pickaxe_toolcase", "kill_100"}) {
      quests.push_back({.questIdent = ident});
    }
    GlobalVars::Instance()->vars = {{.ident = "global_step"}, {.ident = "backup_power_work"}};
  }

  /// `interacts` goes under "INTERACT".
  Floor1& Start(std::string_view interacts = {}) {
    // The three empty braces take interacts, the dialogues and the paths, in that order. Names tie
    // the parts together: the monitor finds its door by the ident "rescue", and pathsContainer
    // names the PATHS object at the end. Both jets begin as Persist, so an Off seen later was set
    // by the quest.
    level = StartFloor(fmt::format(R"(
      <Floor1 rescueDoorMonitor="//RescueDoorMonitor" pathsContainer="PATHS" psiTutorialGlassObj="//PsiGlass"
              floor1TutorialArrows="//Arrows" blueCard="@Items/BlueCard" greenCard="@Items/GreenCard"
              ringCriticalChance="@EquipItems/ring_critical_chance" pickaxeUpgrade="@EquipItems/pickaxe_upgrade"
              vessaMorrick="SPECIAL/Vessa" teodorHalvik="SPECIAL/Teodor" marekBrennik="SPECIAL/Marek" keshBrennik="SPECIAL/Kesh"/>
      <Edit path="ENVIRONMENT">
        <Object name="Gate" use="Environment/Door/SlidingDoor" pos="20 0 20" Door.ident="rescue"/>
        <Object name="Jet1" use="Trap/TrapPipeSteam" pos="20 0 -20" GameObjectLayer.objectId="4263" TrapPipeSteam.workType="Persist"/>
        <Object name="Jet2" use="Trap/TrapPipeSteam" pos="22 0 -20" GameObjectLayer.objectId="5330" TrapPipeSteam.workType="Persist"/>
      </Edit>
      <Edit path="SPECIAL">
        <Object use="floor1/Vessa" pos="-6 0 6"/> <Object use="floor1/Teodor" pos="-6 0 4"/> <Object use="floor1/Ilvane" pos="-9 0 0"/>
        <Object use="floor1/Marek" pos="-6 0 -4"/> <Object use="floor1/Kesh" pos="-9 0 -9"/>
        <Object use="floor1/RescueDoorMonitor" pos="16 0 20" RescueDoorMonitor.targetDoorIdent="rescue"/>
        <Object use="floor1/PsiGlass" pos="0 1.35 8"/> <Object use="floor1/Arrows"/> <Object use="floor1/CameraStemPipeDisableCutscene"/>
      </Edit>
      <Edit path="INTERACT">{}</Edit><Edit path="DIALOGUES">{}</Edit><Object name="PATHS">{}</Object>)",
                                   interacts, Dialogues(), Paths()));
    return *Floor1::Instance();
  }

  /// The line on show, if any; the dialogue is then ended.
  static std::string Heard() {
    DialogueParser& display = *Hud().dialogueParser;
    // The text is copied before NextNode moves the display on. A branch here has a single node, so
    // one step is enough to end the dialogue.
    const std::string line = display.talking() ? display.dialogueText->text : "";
    display.NextNode();
    return line;
  }
  // Scenes and machines hold this lock while they run, so tests read it as the sign that one has
  // started or let go.
  static bool Locked() { return PlayerMovementController::Instance()->lockMovement; }
  static void Set(std::string_view quest, Status status) { Story::Quest(quest).questStatus = status; }

  Ref<Object> level;

private:
  static std::string Dialogues() {
    std::string xml;
    for (const char* ident :
         {"rescue_monitor", "first_dialogue_with_people", "after_enable_backup_power", "hub_dialogue_2",
          "teodor_psi_tutorial", "teodor_psi_tutorial_2", "after_qte_wall", "vessa_1", "vessa_2", "teodor_1",
          "teodor_2", "ilvane_1", "ilvane_2", "marek_1_quest", "marek_1_complete"}) {
      // For "vessa_1" the nodes read "vessa_1 0", "vessa_1 1" and "vessa_1 2", so the text alone
      // tells a test which dialogue and which branch was played.
      xml += fmt::format(R"(<Object><Dialogue ident="{0}"><dialogueNodes engText="{0} 0"/>
        <repeatDialogueNodes engText="{0} 1"/><thirdBranchNodes engText="{0} 2"/></Dialogue></Object>)",
                         ident);
    }
    return xml;
  }

  static std::string Paths() {
    const std::pair<const char*, const char*> ends[] = {{"VessaPath1", "-4 0 6"},
                                                        {"TeodorPath1", "-4 0 4"},
                                                        {"TeodorPath2", "-4 0 2"},
                                                        {"MarekPath1", "-4 0 -6"},
                                                        {"PlayerInCenterRescueZone", "2 0 0"},
                                                        {"PlayerInCenterRescueZoneFromPortal", "0 0 -2"},
                                                        {"PlayerPsiTutorialPath1", "0 0 1"},
                                                        {"PlayerPsiTutorialPath2", "0 0 3"},
                                                        {"TeodorPsiTutorialPath1", "3 0 6"},
                                                        {"TeodorPsiTutorialPath2", "5 0 6"},
                                                        {"TeodorPsiTutorialPathEnd", "5 0 4"}};
    std::string xml;
    for (const auto& [name, end] : ends) {
      // A path has one waypoint, its own child End. Neither the path nor PATHS is given an offset,
      // so the table's positions are floor positions.
      xml += fmt::format(
          R"(<Object name="{}"><WaypointsPath wayPoints="End"/><Object name="End" pos="{}"/></Object>)", name,
          end);
    }
    return xml;
  }
};

}  // namespace vt
