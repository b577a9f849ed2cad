/*
 * Binds the floor's fields and story beats to the names that scene data uses, sets the floor up on
 * arrival, and holds the helpers that the beats share. A beat such as MovePsiTutorial takes the
 * controls with TakeControls, sends the hero off with WalkHero and other people with Run, and goes
 * on in the callback of one of those walks. Both kinds of walk find their route through Path, by
 * the name of a child of pathsContainer. Gifts go through Reward and analytics through
 * ReportProgress, so that each is done the same way from every beat that uses it.
 */
#include "game/story/floor1/floor1.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/tutorial/tutorial_ui.h"
#include "game/interface/windows/enemy_presentation_window.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/kit/analytics/game_facts.h"
#include "game/state/bag.h"
#include "game/state/provider.h"
#include "game/state/saves/load_game_module.h"
#include "game/story/floor1/floor1_tutorial_arrows.h"
#include "game/story/floor1/qte_wall.h"
#include "game/story/floor1/rescue_door_monitor.h"
#include "game/story/story.h"
#include "game/world/floor/level_engine.h"
#include "game/world/items/equip_item.h"
#include "game/world/items/game_item.h"
#include "game/world/npc/npc.h"
#include "game/world/player/path_mover.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/player_movement_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/navigation/nav_agent.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"

namespace vt {
namespace {

// Granted by Reward for each item, so the ring and the pickaxe upgrade bring 60 together.
constexpr int kRewardExperience = 30;
// Give30Spares carries this amount in its own name, which level data sends, so the two should
// change together.
constexpr int kRewardSpares = 30;

}  // namespace

void Floor1::Describe(Schema<Floor1>& schema) {
  using T = Floor1;
  schema.Field<&T::rescueDoorMonitor>("rescueDoorMonitor").Field<&T::pathsContainer>("pathsContainer");
  schema.Field<&T::psiTutorialGlassObj>("psiTutorialGlassObj");
  schema.Field<&T::floor1TutorialArrows>("floor1TutorialArrows");
  schema.Field<&T::blueCard>("blueCard").Field<&T::greenCard>("greenCard");
  schema.Field<&T::ringCriticalChance>("ringCriticalChance").Field<&T::pickaxeUpgrade>("pickaxeUpgrade");
  schema.Field<&T::vessaMorrick>("vessaMorrick").Field<&T::ilvaneQuarle>("ilvaneQuarle");
  schema.Field<&T::teodorHalvik>("teodorHalvik").Field<&T::marekBrennik>("marekBrennik");
  // The wall is bound here as well, but StartEnemyWallQte looks it up again and overwrites
  // whatever the data gave.
  schema.Field<&T::keshBrennik>("keshBrennik").Field<&T::qteWall>("qteWall");
  schema.Field<&T::testMode>("testMode").Field<&T::testPoint>("testPoint");
  DescribeBeats(schema);
}

// Beats arrive by name, so a string changed here must also change in the data that sends it.
// PsiTutorialAttackProcess is not bound here, so code has to call it directly.
void Floor1::DescribeBeats(Schema<Floor1>& schema) {
  using T = Floor1;
  schema.Method<&T::TutorialArrowsToHubShow>("TutorialArrowsToHubShow");
  schema.Method<&T::OpenRescueDoor>("OpenRescueDoor");
  schema.Method<&T::MoveInCenterRescueZone>("MoveInCenterRescueZone");
  schema.Method<&T::FirstMeetAnotherPeople>("FirstMeetAnotherPeople");
  schema.Method<&T::EndFirstMeetDialogue>("EndFirstMeetDialogue");
  schema.Method<&T::TutorialArrowsChapter1FromHubHide>("TutorialArrowsChapter1FromHubHide");
  schema.Method<&T::BackupPowerEnabled>("BackupPowerEnabled");
  schema.Method<&T::PlayBackupPowerEnableSystemVoice>("PlayBackupPowerEnableSystemVoice");
  schema.Method<&T::MeetAfterPowerEnable>("MeetAfterPowerEnable");
  schema.Method<&T::HubDialogue2Complete>("HubDialogue2Complete");
  schema.Method<&T::BeginPsiTutorial>("BeginPsiTutorial");
  schema.Method<&T::MovePsiTutorial>("MovePsiTutorial");
  schema.Method<&T::ShowPsiTutorialAttackButton>("ShowPsiTutorialAttackButton");
  schema.Method<&T::StartEnemyWallQte>("StartEnemyWallQte");
  schema.Method<&T::EndEnemyWallQte>("EndEnemyWallQte");
  schema.Method<&T::EndEnemyWallQteLose>("EndEnemyWallQteLose");
  schema.Method<&T::PickupBurner>("PickupBurner");
  schema.Method<&T::RocketFuelLaunched>("RocketFuelLaunched");
  schema.Method<&T::ShowRateMePanel>("ShowRateMePanel");
  schema.Method<&T::ShowUpgradeTutorial>("ShowUpgradeTutorial");
  schema.Method<&T::ShowEquipItemTutorial>("ShowEquipItemTutorial");
  schema.Method<&T::EnemyPresentation>("EnemyPresentation");
  schema.Method<&T::PlayEnemySound>("PlayEnemySound");
  schema.Method<&T::Give30Spares>("Give30Spares");
  schema.Method<&T::VessaGiveRing>("VessaGiveRing");
  schema.Method<&T::TeodorGivePickaxeUpgrade>("TeodorGivePickaxeUpgrade");
}

void Floor1::OnStart() {
  const bool visited = LoadGameModule::Instance()->HasSaveFileForTargetLevel(Scenes::Get().activeName());
  // A save for this scene means that the hero has been here before. The red is then left out, so
  // coming back does not undo the "Base Color" that BackupPowerEnabled sets.
  if (!visited) LevelEngine::Instance()->ChangeLevelAmbience("Warning Red", true);
  // Comes last, so that its "Base Color" replaces the red just set on a first visit.
  if (testMode) StartForTesting();
}

void Floor1::StartForTesting() {
  LevelEngine::Instance()->ChangeLevelAmbience("Base Color", true);
  Story::Quest("to_rescue_zone").AcceptQuest();
  // Accepted and failed in turn, so that a test run starts with this quest already lost rather
  // than open.
  Story::Quest("kesh_help").AcceptQuest();
  Story::Quest("kesh_help").SetQuestFailed();
  PlayerMovementController::Instance()->TeleportAt(*testPoint);

  const PlayerAttackController& arms = *PlayerAttackController::Instance();
  // One number picks both the child of the selector panel and the weapon, so the panel's children
  // must stand in the order of WeaponSlot. The range includes kPlasmer.
  for (int slot = WeaponSlot::kPickaxe; slot <= WeaponSlot::kPlasmer; ++slot) {
    GameUI::Instance()->weaponSelectorPanel->Child(slot).Show();
    arms.GetWeapon(slot)->canEquip = true;
  }
  arms.GetWeapon(WeaponSlot::kPistol)->EquipWeapon();
}

bool Floor1::KeshIsLive() const { return Story::KeshIsLive(); }

// Static, so that the callbacks of the walks can start a talk without capturing the floor.
void Floor1::StartHubDialogue(std::string_view dialogueIdent, int branch) {
  Story::Talk(dialogueIdent, branch);
}

void Floor1::ShowRateMePanel(const std::string& reason) { Story::AskForRating(reason); }

void Floor1::ShowUpgradeTutorial() { TutorialUI::Instance()->ShowZTutorial(); }

void Floor1::EnemyPresentation(std::string_view index) {
  // The index is pasted in as it comes: "2" asks the window for "Enemy2".
  TutorialUI::Instance()->enemyPresentationWindow->ShowWindow(fmt::format("Enemy{}", index));
}

void Floor1::Give30Spares() { Bag::Instance()->AddSpares(kRewardSpares); }

void Floor1::VessaGiveRing() { Reward(*ringCriticalChance); }

void Floor1::TeodorGivePickaxeUpgrade() { Reward(*pickaxeUpgrade); }

// Keeps no record of earlier gifts: each call hands over the item and the experience again, so the
// dialogue that sends the beat decides how often it happens.
void Floor1::Reward(const EquipItem& item) {
  Bag::Instance()->AddItemInBag(item);
  TutorialUI::Instance()->ShowNewEquipItemInformer(item);
  Player::Instance()->AddExp(kRewardExperience);
  Provider::Instance()->newItemMarker = true;
}

void Floor1::ReportProgress(std::string step, std::string_view onceKey, bool withFrameRates) {
  CollectAnalytics::Parameters extra;
  // Without frame rates the list goes out empty. FirstMeetAnotherPeople is the beat that asks for
  // them.
  if (withFrameRates) extra.push_back(GameFacts::FrameRates());
  CollectAnalytics::LogProgress("Floor1_Progress", std::move(step), onceKey, extra);
}

void Floor1::TakeControls() {
  GameUI::Instance()->HideUI(true);
  PlayerMovementController& hero = *PlayerMovementController::Instance();
  hero.LockMovement();
  // Set after the lock, so that the agent is free to follow a scripted walk whatever LockMovement
  // has done to it.
  hero.Get<NavAgent>()->SetStopped(false);
}

// The beats ask for literal names such as "VessaPath1", so renaming a child in the scene breaks
// the beat that walks it.
WaypointsPath& Floor1::Path(std::string_view name) const { return pathsContainer->At<WaypointsPath>(name); }

// Backward takes the same path from its far end, which lets "VessaPath1" both bring Vessa to the
// hub and lead her away. The last argument stands where WalkHero passes unlockAtEnd: the end of
// another person's walk must not give the hero the controls back.
void Floor1::Run(const Npc& person, std::string_view path, Direction direction, Then then) {
  person.Get<PathMover>()->MoveOnPath(Path(path), false, direction == Direction::Backward, std::move(then),
                                      false);
}

// By default the hero is unlocked on arrival. A beat whose next step hangs on someone else's walk
// passes false, as the first step of the psi lesson does.
void Floor1::WalkHero(std::string_view path, Then then, bool unlockAtEnd) {
  Player::Instance()->Get<PathMover>()->MoveOnPath(Path(path), true, false, std::move(then), unlockAtEnd);
}

}  // namespace vt
