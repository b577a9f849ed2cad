#pragma once

#include <functional>
#include <string>

#include "game/kit/required_singleton.h"
#include "runtime/scene/routine.h"

namespace vt {

class EquipItem;
class Floor1TutorialArrows;
class GameItem;
class Npc;
class QteWall;
class WaypointsPath;

}  // namespace vt

namespace vt::GameLeveles::Floor1 {

class RescueDoorMonitor;

/// The script of floor 1. Dialogues, triggers and quests send it their story beats by name.
///
/// A beat that takes the controls away relies on the walk, dialogue or panel that follows to give them back.
class Floor1 : public RequiredSingleton<Floor1> {
public:
  static void Describe(Schema<Floor1>& schema);

  static void StartHubDialogue(std::string_view dialogueIdent, int branch);
  bool KeshIsLive() const;

  // The arrival and the first meeting

  void TutorialArrowsToHubShow();
  void OpenRescueDoor();
  void MoveInCenterRescueZone(std::string_view meeting);
  void FirstMeetAnotherPeople();
  void EndFirstMeetDialogue();
  void TutorialArrowsChapter1FromHubHide();

  // The backup power

  void BackupPowerEnabled();
  void PlayBackupPowerEnableSystemVoice();
  /// `moveFrom` is "door", or else he has come by teleport.
  void MeetAfterPowerEnable(std::string_view moveFrom);
  void HubDialogue2Complete();

  // The psi lesson

  void BeginPsiTutorial();
  void MovePsiTutorial(std::string_view step);
  void ShowPsiTutorialAttackButton();
  Routine PsiTutorialAttackProcess();

  // The wall. Its scene plays once, and only the first of the two endings to be asked for runs.

  void StartEnemyWallQte();
  void EndEnemyWallQte() { EndWallScene(true); }
  void EndEnemyWallQteLose() { EndWallScene(false); }

  // The fuel

  void PickupBurner();
  void RocketFuelLaunched();

  // At any time

  void ShowRateMePanel(const std::string& reason);
  void ShowUpgradeTutorial();
  void EnemyPresentation(std::string_view index);
  void Give30Spares();
  void VessaGiveRing();
  void TeodorGivePickaxeUpgrade();
  // Level data may still send these two.
  void ShowEquipItemTutorial() {}
  void PlayEnemySound() {}

  Ref<RescueDoorMonitor> rescueDoorMonitor;
  Ref<Object> pathsContainer;  ///< Its children are the scripted walks, found by name.
  Ref<Object> psiTutorialGlassObj;
  Ref<Floor1TutorialArrows> floor1TutorialArrows;
  Ref<GameItem> blueCard, greenCard;
  Ref<EquipItem> ringCriticalChance, pickaxeUpgrade;
  Ref<Npc> vessaMorrick, ilvaneQuarle, teodorHalvik, marekBrennik, keshBrennik;

  bool testMode = false;  ///< Starts the hero armed, at `testPoint`.
  Ref<Object> testPoint;

  Ref<QteWall> qteWall;  ///< Found when its scene begins.

private:
  enum class Direction { Forward, Backward };
  enum class WallScene { Idle, Playing, Ending };
  using Then = std::function<void()>;

  static void DescribeBeats(Schema<Floor1>& schema);
  static void TakeControls();
  static void Reward(const EquipItem& item);
  static void ReportProgress(std::string step, std::string_view onceKey, bool withFrameRates = false);

  void OnStart() override;
  void StartForTesting();

  WaypointsPath& Path(std::string_view name) const;
  void Run(const Npc& person, std::string_view path, Direction direction = Direction::Forward,
           Then then = {});
  void WalkHero(std::string_view path, Then then, bool unlockAtEnd = true);
  void GatherInHub(std::string_view heroPath, Then then);

  Routine PlayWallIntro();
  Routine EndWallScene(bool won);
  void ShowWallScene(bool shown);

  WallScene _wallScene = WallScene::Idle;
};

}  // namespace vt::GameLeveles::Floor1

namespace vt {

using GameLeveles::Floor1::Floor1;

}  // namespace vt
