#pragma once

#include "game/kit/required_singleton.h"
#include "runtime/audio/sound.h"
#include "runtime/core/math.h"
#include "runtime/scene/routine.h"

namespace vt {

class BattleArenaBuildingBase;
class WaypointsPath;

}  // namespace vt

namespace vt::GameLeveles::TutorialLevel {

class FirstDoorMonitor;

/// The story of the floor on which a game begins. Level data sends these beats by name, in this order.
///
/// A beat that locks the hero or hides the HUD leaves the undoing to the dialogue or window that follows it.
class TutorialLevel : public RequiredSingleton<TutorialLevel> {
public:
  static void Describe(Schema<TutorialLevel>& schema);

  // The call

  void StartMonitorCall();
  void ShowBiometricScreen();
  void OpenFirstDoor();

  // The pickaxe and the first monster

  void GetFirstWeapon();
  void HideTutorialArrowsToFirstMonitor();
  void FirstEnemyPresentation();
  void PlayImpactSound();
  void PlayEnemyRoar();
  void EndEnemyFlyAnimation();
  void ShowMeleeTutorial();
  void ShowButtonAttackNotification();

  // Kesh and the green card

  void MeetingKesh();
  void MoveToKesh();
  void AfterMoveToKesh();
  void EndKeshFirstDialogue();
  void ShowTutorialArrowToGreenCard();
  void ShowTutorialArrowToCompleteSideQuest();
  void KeshHelpComplete();
  void ShowTutorialArrowToArenaConsole2();
  void HideTutorialArrowToArenaConsole2();

  // The arena

  void ShowWeaponSelectorTutorial();
  void ArenaPresentation();
  void ShowRateMePanel(const std::string& reason);

  /// Level data may still name it, but checkpoints save by themselves.
  void SaveGameInCheckPoint() {}

  Vec3 startCameraPosition{0};
  Ref<FirstDoorMonitor> firstDoorMonitor;
  Ref<Object> keshNpc;   ///< On guard, until the first talk is over.
  Ref<Object> kesh2Npc;  ///< Wounded, from then on.
  Ref<WaypointsPath> pathToKesh;
  Ref<Object> enemyPresentationCamera;
  Ref<Object> tutorialPointEnemy;
  Ref<Object> tutorialPointBuildingBase;
  Sound enemyRoar;

  Ref<Object> tutorialArrowsFirstDoor, tutorialArrowsFirstMonitor, tutorialArrowsFirstEnemy;
  Ref<Object> tutorialArrowsToConsole1, tutorialArrowsToGreenCard, tutorialArrowsToConsole2;
  Ref<Object> tutorialArrowsToSideQuest, tutorialArrowsToCompleteSideQuest;

  Ref<BattleArenaBuildingBase> buildingBase;  ///< The socket that the arena's lesson points at.
  bool checkBuildingBase = false;

  /// Skips the opening: the hero starts at `testPoint`, armed.
  bool testMode = false;
  Ref<Object> testPoint;

private:
  static void DescribeBeats(Schema<TutorialLevel>& schema);

  void OnStart() override;
  void OnFrame() override;

  Routine PlayOpening();
  Routine RingSoon();
  Routine AskForScan();
};

}  // namespace vt::GameLeveles::TutorialLevel

namespace vt {

using GameLeveles::TutorialLevel::TutorialLevel;

}  // namespace vt
