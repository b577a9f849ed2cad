/*
 * Scripts the first floor as a chain of beats: the opening, the call at the door, the pickaxe, the
 * first monster, Kesh, and the arena. The beats are public methods registered by name, and each
 * one leaves the HUD, camera, arrows and layers as the next expects them. Parts that need pauses
 * are routines that wait without holding up the frame. `OnStart` chooses between the test setup,
 * the opening and a saved floor. `OnFrame` has work only after `ArenaPresentation`, when it waits
 * for the first building.
 */
#include "game/story/floor0/tutorial_level.h"

#include <algorithm>

#include "game/interface/hud/game_ui.h"
#include "game/interface/hud/move_area.h"
#include "game/interface/tutorial/tutorial_ui.h"
#include "game/interface/windows/build_window.h"
#include "game/interface/windows/enemy_presentation_window.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/state/audio_engine.h"
#include "game/state/provider.h"
#include "game/state/quests_bd.h"
#include "game/state/saves/load_game_module.h"
#include "game/story/floor0/first_door_monitor.h"
#include "game/story/story.h"
#include "game/world/arena/battle_arena_building_base.h"
#include "game/world/behaviours/fade_black.h"
#include "game/world/cameras/camera_wall_detector.h"
#include "game/world/cameras/game_camera.h"
#include "game/world/enemy/enemy.h"
#include "game/world/floor/level_engine.h"
#include "game/world/player/path_mover.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/player_movement_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/animation/animator.h"
#include "runtime/animation/hand_pose.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/button.h"
#include "runtime/ui/groups.h"

namespace vt {
namespace {

// The opening, in seconds
constexpr float kBeforeLyingDown = 0.1f;
constexpr float kLyingTime = 1.5f;
constexpr float kGettingUpTime = 3;
// Also the pause between a rejected call and the next ring, since `ClickReject` goes through
// `StartMonitorCall`.
constexpr float kRingDelay = 3;
constexpr float kScanDelay = 0.2f;

constexpr float kJoystickOpacity = 0.2f;
constexpr float kPresentationFadeSpeed = 0.5f;
constexpr float kPresentationFadeDelay = 0.2f;
constexpr int kKeshHelpExp = 10;
// Has to match an object of the level that carries a `BattleArenaBuildingBase`, because
// `ArenaPresentation` uses what it finds without a check.
constexpr int kTutorialSocketId = 1114;

void SwitchLayer(std::string_view layer, bool show) {
  LevelEngine::Instance()->SwitchLevelLayer(layer, show);
}

void TakeControl() {
  PlayerMovementController::Instance()->LockMovement();
  GameUI::Instance()->HideUI(true);
}

/// The opening is not replayed from a save, so nothing may save before it is over.
void OfferMenus(bool offered) {
  const Object& main = GameUI::Instance()->At("Main");
  for (const char* name : {"ButtonMenu", "ButtonUpgrades", "ButtonSupplies", "ButtonSave"}) {
    OpacityGroup& button = main.At<OpacityGroup>(name);
    // Opacity and input change together; a button that was merely transparent would still catch
    // touches.
    button.opacity = offered ? 1 : 0;
    button.blocksInput = offered;
  }
  // The pause menu has its own save button, which must be closed off as well.
  main.At<Button>("[WINDOWS]/PauseMenu/Window/ButtonSaveGame").interactable = offered;
}

/// The small button comes back only for a player who has not switched it off in the settings.
void OfferAttackButtons(bool offered) {
  // With no stored setting the default of 1 applies, so the small button appears along with the
  // main one.
  GameUI::Instance()->attackButtonMain->SetActive(offered);
  GameUI::Instance()->attackButtonMini->SetActive(offered &&
                                                  Preferences::GetInt("mini_attack_button", 1) != 0);
}

void GiveWeapon(int slot) {
  Weapon& weapon = *PlayerAttackController::Instance()->GetWeapon(slot);
  // Permission comes before equipping, and the ammunition text last, so that it is refreshed for
  // the weapon now in hand.
  weapon.canEquip = true;
  weapon.EquipWeapon();
  weapon.UpdateAmmoText();
}

void ShowWeaponSelector() {
  // The panel's children are addressed by weapon slot, so their order in the scene must follow the
  // slot numbers.
  for (const int slot : {WeaponSlot::kPickaxe, WeaponSlot::kPistol})
    GameUI::Instance()->weaponSelectorPanel->Child(slot).Show();
}

// `ArenaPresentation` hides this button and `OnFrame` brings it back, both through this one
// lookup.
Object& BuildWindowCloseButton() { return GameUI::Instance()->buildWindow->At("//ButtonClose"); }

bool AnythingIsBuilt() {
  // Most usable objects need not be sockets: those without the component give null and are passed
  // over. A floor with no usable objects counts as unbuilt.
  return std::ranges::any_of(LevelEngine::Instance()->levelInteracts, [](Ref<InteractObject> usable) {
    const Ref<BattleArenaBuildingBase> socket = usable->Get<BattleArenaBuildingBase>();
    return socket && socket->currBuilding;
  });
}

}  // namespace

void TutorialLevel::Describe(Schema<TutorialLevel>& schema) {
  using T = TutorialLevel;
  schema.Field<&T::startCameraPosition>("startCameraPosition")
      .Field<&T::firstDoorMonitor>("firstDoorMonitor");
  schema.Field<&T::keshNpc>("keshNpc").Field<&T::kesh2Npc>("kesh2Npc").Field<&T::pathToKesh>("pathToKesh");
  schema.Field<&T::enemyPresentationCamera>("enemyPresentationCamera").Field<&T::enemyRoar>("enemyRoar");
  schema.Field<&T::tutorialPointEnemy>("tutorialPointEnemy")
      .Field<&T::tutorialPointBuildingBase>("tutorialPointBuildingBase");
  schema.Field<&T::tutorialArrowsFirstDoor>("tutorialArrowsFirstDoor")
      .Field<&T::tutorialArrowsFirstMonitor>("tutorialArrowsFirstMonitor")
      .Field<&T::tutorialArrowsFirstEnemy>("tutorialArrowsFirstEnemy")
      .Field<&T::tutorialArrowsToConsole1>("tutorialArrowsToConsole1")
      .Field<&T::tutorialArrowsToGreenCard>("tutorialArrowsToGreenCard")
      .Field<&T::tutorialArrowsToConsole2>("tutorialArrowsToConsole2")
      .Field<&T::tutorialArrowsToSideQuest>("tutorialArrowsToSideQuest")
      .Field<&T::tutorialArrowsToCompleteSideQuest>("tutorialArrowsToCompleteSideQuest");
  schema.Field<&T::testMode>("testMode").Field<&T::testPoint>("testPoint");
  DescribeBeats(schema);
}

void TutorialLevel::DescribeBeats(Schema<TutorialLevel>& schema) {
  using T = TutorialLevel;
  // The strings are the names under which the schema knows the beats. Renaming a method in C++
  // leaves them valid, but changing a string breaks whatever refers to it.
  schema.Method<&T::StartMonitorCall>("StartMonitorCall")
      .Method<&T::ShowBiometricScreen>("ShowBiometricScreen")
      .Method<&T::OpenFirstDoor>("OpenFirstDoor")
      .Method<&T::GetFirstWeapon>("GetFirstWeapon")
      .Method<&T::HideTutorialArrowsToFirstMonitor>("HideTutorialArrowsToFirstMonitor")
      .Method<&T::FirstEnemyPresentation>("FirstEnemyPresentation")
      .Method<&T::PlayImpactSound>("PlayImpactSound")
      .Method<&T::PlayEnemyRoar>("PlayEnemyRoar")
      .Method<&T::EndEnemyFlyAnimation>("EndEnemyFlyAnimation")
      .Method<&T::ShowMeleeTutorial>("ShowMeleeTutorial")
      .Method<&T::ShowButtonAttackNotification>("ShowButtonAttackNotification")
      .Method<&T::MeetingKesh>("MeetingKesh")
      .Method<&T::MoveToKesh>("MoveToKesh")
      .Method<&T::AfterMoveToKesh>("AfterMoveToKesh")
      .Method<&T::EndKeshFirstDialogue>("EndKeshFirstDialogue")
      .Method<&T::ShowTutorialArrowToGreenCard>("ShowTutorialArrowToGreenCard")
      .Method<&T::ShowTutorialArrowToCompleteSideQuest>("ShowTutorialArrowToCompleteSideQuest")
      .Method<&T::KeshHelpComplete>("KeshHelpComplete")
      .Method<&T::ShowTutorialArrowToArenaConsole2>("ShowTutorialArrowToArenaConsole2")
      .Method<&T::HideTutorialArrowToArenaConsole2>("HideTutorialArrowToArenaConsole2")
      .Method<&T::ShowWeaponSelectorTutorial>("ShowWeaponSelectorTutorial")
      .Method<&T::ArenaPresentation>("ArenaPresentation")
      .Method<&T::ShowRateMePanel>("ShowRateMePanel")
      .Method<&T::SaveGameInCheckPoint>("SaveGameInCheckPoint");
}

void TutorialLevel::OnStart() {
  // Test mode wins over both a save and the opening. It gives at once what the skipped beats would
  // have given: the free camera, the selector and both weapons.
  if (testMode) {
    PlayerMovementController::Instance()->TeleportAt(*testPoint);
    GameCamera::Instance()->SetFreeCameraType();
    ShowWeaponSelector();
    GiveWeapon(WeaponSlot::kPickaxe);
    GiveWeapon(WeaponSlot::kPistol);
  } else if (!LoadGameModule::Instance()->HasSaveFileForTargetLevel(Scenes::Get().activeName())) {
    PlayOpening();
  }
}

// The call

Routine TutorialLevel::PlayOpening() {
  GameCamera::Instance()->object().SetPosition(startCameraPosition);
  GameCamera::Instance()->SetFixedCameraType();
  LevelEngine::Instance()->ShowRoof();
  // Stays in force until `GetFirstWeapon` offers the menus again.
  OfferMenus(false);
  const Ref<GameUI> hud = GameUI::Instance();
  // Only the opacity is cleared here. `GetFirstWeapon` later deactivates the attack buttons, and
  // `ShowButtonAttackNotification` brings them back.
  for (const Ref<Object> button : {hud->attackButtonMain, hud->attackButtonMini, hud->buttonReload})
    button->Get<OpacityGroup>()->opacity = 0;
  hud->SetInterfaceType(GameUI::Type::Cinematic);
  co_await Seconds(kBeforeLyingDown);

  // From here the hero lies for 1.5 seconds and gets up for 3, so the monologue begins 0.1 + 1.5 +
  // 3 = 4.6 seconds after the opening started.
  PlayerMovementController::Instance()->LockMovement();
  Player::Instance()->animator->SetTrigger("ToProne");
  co_await Seconds(kLyingTime);
  Player::Instance()->animator->SetTrigger("FromProneToIdle");
  co_await Seconds(kGettingUpTime);
  Story::Talk("start_monologue", 0);
}

void TutorialLevel::StartMonitorCall() {
  // Runs again after every rejected call, so it sets a fixed opacity rather than lowering the
  // current one.
  GameUI::Instance()->moveArea->canvasGroup->opacity = kJoystickOpacity;
  RingSoon();
}

Routine TutorialLevel::RingSoon() {
  // The caller carries on during this wait, which lets `ClickReject` finish closing the screen
  // before the ring.
  co_await Seconds(kRingDelay);
  firstDoorMonitor->StartIncomingCall();
}

void TutorialLevel::ShowBiometricScreen() { AskForScan(); }

// It waits for the dialogue to end, which frees the hero and shows the HUD.
Routine TutorialLevel::AskForScan() {
  co_await Seconds(kScanDelay);
  // The panel takes the place of the spectrum; `BiometricComplete` swaps them back.
  firstDoorMonitor->spectrum->Hide();
  firstDoorMonitor->biometricPanel->Show();
  AudioEngine::Instance()->PlaySound("TerminalInput");
  // Taken back after the pause, or the end of the dialogue would leave the hero free to walk away
  // from the scan.
  PlayerMovementController::Instance()->LockMovement();
  GameUI::Instance()->HideUI(false);
}

void TutorialLevel::OpenFirstDoor() {
  // The door opens and the last screen appears first; only then does `CloseView` end the
  // interaction and give back the view.
  firstDoorMonitor->CallOpen();
  firstDoorMonitor->CloseView();
  tutorialArrowsFirstDoor->Show();
  // The floor's state before the call goes and the one after it comes, so the two layers are not
  // shown together.
  SwitchLayer("Before_Monitor_Call", false);
  SwitchLayer("After_Monitor_Call", true);
  QuestsBD::Instance()->AcceptQuest("to_rescue_zone");
}

// The pickaxe and the first monster

void TutorialLevel::GetFirstWeapon() {
  SwitchLayer("Weapon_Switchers", false);
  GiveWeapon(WeaponSlot::kPickaxe);
  GameUI::Instance()->SetInterfaceType(GameUI::Type::Game);
  LevelEngine::Instance()->HideRoof();
  GameCamera::Instance()->SetFreeCameraType();
  // The opening is over, so saving is allowed from this beat on.
  OfferMenus(true);
  // Follows the switch to the game interface, so this has the last word on the attack buttons.
  // They stay away until there is something to hit.
  OfferAttackButtons(false);
  Story::Talk("monologue_first_weapon", 0);
  // One of the badges kept in the player's file, so it survives a save.
  Provider::Instance()->newWeaponMarker = true;
  tutorialArrowsFirstDoor->Hide();
  tutorialArrowsFirstMonitor->Show();
}

void TutorialLevel::HideTutorialArrowsToFirstMonitor() {
  tutorialArrowsFirstMonitor->Hide();
  tutorialArrowsFirstEnemy->Show();
}

void TutorialLevel::FirstEnemyPresentation() {
  TakeControl();
  GameUI::Instance()->fadeBlack->FromBlack(kPresentationFadeSpeed, true, kPresentationFadeDelay);
  // The presentation is filmed with the roof on; `EndEnemyFlyAnimation` takes it off again along
  // with the camera.
  LevelEngine::Instance()->ShowRoof();
  enemyPresentationCamera->Show();
  tutorialArrowsFirstEnemy->Hide();
}

void TutorialLevel::PlayImpactSound() { AudioEngine::Instance()->PlaySound("Impact2"); }

void TutorialLevel::PlayEnemyRoar() {
  // The monster has to be the first child of "ENEMY" below this object, as it is taken by
  // position.
  At("ENEMY").Child(0).Get<Enemy>()->animator->SetTrigger("Roar");
  AudioEngine::Instance()->PlaySound(enemyRoar);
}

void TutorialLevel::EndEnemyFlyAnimation() {
  enemyPresentationCamera->Hide();
  // Gives back the HUD that `TakeControl` hid, before the window about the enemy opens over it.
  GameUI::Instance()->ShowUI(true);
  LevelEngine::Instance()->HideRoof();
  TutorialUI::Instance()->enemyPresentationWindow->ShowWindow("Enemy1");
}

void TutorialLevel::ShowMeleeTutorial() { tutorialPointEnemy->Show(); }

void TutorialLevel::ShowButtonAttackNotification() {
  // Halts the hero so that he does not run on while the hint for the attack button appears.
  PlayerMovementController::Instance()->StopMovement();
  // Activated before the panel on the main button is shown, since a child of an inactive button
  // would not be seen.
  OfferAttackButtons(true);
  tutorialPointEnemy->Hide();

  GameUI& hud = *GameUI::Instance();
  if (!Player::Instance()->currentTarget)
    hud.DisableAttackButtons();  // Dimmed, where the opening left them clear.
  hud.attackButtonMain->At("TutorialPanel").Show();
}

// Kesh and the green card

void TutorialLevel::MeetingKesh() { Story::Talk("kesh_first_meet", 0); }

void TutorialLevel::MoveToKesh() {
  TakeControl();
  // The second part of the talk starts from the callback at the end of the path. It captures
  // `this`, so the level must outlive the walk.
  Player::Instance()->Get<PathMover>()->MoveOnPath(
      *pathToKesh, false, false, [this] { AfterMoveToKesh(); }, true);

  HandPose& aim = *keshNpc->Child(0).Get<HandPose>();
  aim.SetGripActive(0, false);
  aim.SetGripActive(1, false);
}

void TutorialLevel::AfterMoveToKesh() { Story::Talk("kesh_first_meet", 1); }

void TutorialLevel::EndKeshFirstDialogue() {
  // The second layer appears before the first goes, so there is no moment without Kesh.
  SwitchLayer("Kesh_2", true);
  SwitchLayer("Kesh_1", false);
  ShowWeaponSelector();
  GiveWeapon(WeaponSlot::kPistol);
  Provider::Instance()->newWeaponMarker = true;
  tutorialArrowsToConsole1->Show();
}

void TutorialLevel::ShowTutorialArrowToGreenCard() {
  // From here two trails are shown side by side, to the card and to the side quest. Each is hidden
  // by its own beat, so the player may follow them in either order.
  tutorialArrowsToConsole1->Hide();
  tutorialArrowsToGreenCard->Show();
  tutorialArrowsToSideQuest->Show();
}

void TutorialLevel::ShowTutorialArrowToCompleteSideQuest() {
  // The trail to the side quest turns into the trail back; the one to the green card is left
  // alone.
  tutorialArrowsToSideQuest->Hide();
  tutorialArrowsToCompleteSideQuest->Show();
}

void TutorialLevel::KeshHelpComplete() {
  Player::Instance()->AddExp(kKeshHelpExp);
  tutorialArrowsToCompleteSideQuest->Hide();
}

void TutorialLevel::ShowTutorialArrowToArenaConsole2() {
  // Touches only the main trail, so an unfinished side quest keeps its arrows.
  tutorialArrowsToGreenCard->Hide();
  tutorialArrowsToConsole2->Show();
}

void TutorialLevel::HideTutorialArrowToArenaConsole2() { tutorialArrowsToConsole2->Hide(); }

// The arena

void TutorialLevel::ShowWeaponSelectorTutorial() { TutorialUI::Instance()->ShowWeaponSelectorTutorial(); }

void TutorialLevel::ArenaPresentation() {
  // Set before the flag below, because `OnFrame` uses the socket as soon as the flag is up.
  buildingBase = LevelEngine::Instance()->FindObject(kTutorialSocketId)->Get<BattleArenaBuildingBase>();
  checkBuildingBase = true;
  GameUI::Instance()->buildWindow->content->At("TurretBlaster/TutorialHand").Show();
  // Without a way to close the window, the player has to build something to go on.
  BuildWindowCloseButton().Hide();
  TutorialUI::Instance()->ShowTutorialArena();
  CollectAnalytics::LogProgress("Floor0_Progress", "begin_arena", "floor0_step7");
}

void TutorialLevel::OnFrame() {
  // The flag is tested first, so the floor's objects are searched only during the arena lesson.
  if (!checkBuildingBase || !AnythingIsBuilt()) return;
  // Whichever socket he chose, he may now be too poor to leave the window by building.
  BuildWindowCloseButton().Show();
  // If he builds on another socket, the close button returns but the pointer stays, and the watch
  // goes on each frame until socket 1114 has a building too.
  if (!buildingBase->currBuilding) return;
  tutorialPointBuildingBase->Hide();
  // Ends the watch for good; only another `ArenaPresentation` would start it again.
  checkBuildingBase = false;
}

void TutorialLevel::ShowRateMePanel(const std::string& reason) { Story::AskForRating(reason); }

}  // namespace vt
