/*
 * Runs the tutorial pages, the notices about new buildings and items, the warning about leaving
 * Kesh and the closing panel. A page stops time when it opens, and time has to be set going again
 * when it is done with; an informer also locks the hero's movement for as long as it is up.
 * Several buttons only start an animation or swap texts, and a separate Hide method then ends the
 * page. The warning and the closing panel do not use these page helpers.
 */
#include "game/interface/tutorial/tutorial_ui.h"

#include "game/interface/hud/game_ui.h"
#include "game/interface/windows/enemy_presentation_window.h"
#include "game/kit/analytics/collect_analytics.h"
#include "game/kit/settings.h"
#include "game/state/quests_bd.h"
#include "game/story/floor0/tutorial_level.h"
#include "game/story/floor1/floor1.h"
#include "game/story/floor1/qte_wall_ui.h"
#include "game/world/floor/level_engine.h"
#include "game/world/interact/elevator_panel.h"
#include "game/world/items/equip_item.h"
#include "game/world/items/item_for_interact.h"
#include "game/world/npc/npc.h"
#include "game/world/player/player_movement_controller.h"
#include "runtime/animation/animator.h"
#include "runtime/core/strings.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

// In the order of the clicks on Next: the first sends "ShowSecondInfo", the second
// "ShowTimerAndEnd".
constexpr std::string_view kArenaPageTriggers[] = {"ShowSecondInfo", "ShowTimerAndEnd"};

/// How far Kesh gets on his own, among the floor's special objects.
constexpr Vec3 kKeshDeathPlace{-46.43f, 1.04f, 64.79f};

constexpr std::string_view kEndReachedKey = "TO_BE_CONTINUED";
// Stored once the event has been logged. A smaller stored value still counts as not reported.
constexpr int kEndReached = 2;

/// Its own clip fades it in.
void OpenPage(Object& page) {
  // The scale stays at 0 until the page is closed, so whatever plays on the page has to run
  // without game time. A page left without setting the scale back would keep the game frozen.
  Time::SetScale(0);
  // Cleared before the page is shown, or it would appear at full opacity before its clip begins.
  page.Get<OpacityGroup>()->opacity = 0;
  page.Show();
}

void ClosePage(Object& page) {
  page.Hide();
  Time::SetScale(1);
}

void OpenInformer(Object& informer, std::string_view trigger) {
  // Paired with the unlocking in CloseInformer. Hiding an informer in another way would leave the
  // hero unable to move and time stopped.
  PlayerMovementController::Instance()->LockMovement();
  OpenPage(informer);
  informer.Get<Animator>()->SetTrigger(trigger);
}

void CloseInformer(Object& informer) {
  // Undoes OpenInformer in reverse: the page goes and time runs again before the hero may move.
  ClosePage(informer);
  PlayerMovementController::Instance()->UnLockMovement();
}

}  // namespace

void TutorialUI::Describe(Schema<TutorialUI>& schema) {
  using T = TutorialUI;
  schema.Field<&T::enemyPresentationWindow>("enemyPresentationWindow").Field<&T::qteWallUI>("qteWallUI");

  schema.Field<&T::tutorialWeaponSwitcherPanel>("tutorialWeaponSwitcherPanel")
      .Method<&T::TutorialWeaponSelectorButtonNext>("TutorialWeaponSelectorButtonNext")
      .Method<&T::HideWeaponSelectorTutorial>("HideWeaponSelectorTutorial");
  schema.Field<&T::tutorialArenaPanel>("tutorialArenaPanel")
      .Method<&T::TutorialArenaButtonNext>("TutorialArenaButtonNext")
      .Method<&T::HideTutorialArena>("HideTutorialArena");
  // The one opening method registered by name; the other pages have only their buttons and closing
  // methods here.
  schema.Field<&T::tutorialZPanel>("tutorialZPanel")
      .Method<&T::ShowZTutorial>("ShowZTutorial")
      .Method<&T::TutorialZButtonNext>("TutorialZButtonNext");
  schema.Field<&T::tutorialPsiPanel>("tutorialPsiPanel")
      .Method<&T::TutorialPsiClickAttack>("TutorialPsiClickAttack");

  schema.Field<&T::newBuildingInformer>("newBuildingInformer")
      .Method<&T::HideNewBuildingInformer>("HideNewBuildingInformer");
  schema.Field<&T::newEquipItemInformer>("newEquipItemInformer")
      .Method<&T::HideNewEquipItemInformer>("HideNewEquipItemInformer");
  schema.Field<&T::newInteractItemInformer>("newInteractItemInformer")
      .Method<&T::HideNewInteractItemInformer>("HideNewInteractItemInformer");

  schema.Field<&T::keshHelpWarningPanel>("keshHelpWarningPanel")
      .Method<&T::KeshHelpWarningClickConfirm>("KeshHelpWarningClickConfirm")
      .Method<&T::KeshHelpWarningClickReject>("KeshHelpWarningClickReject");

  schema.Field<&T::toBeContinuedPanel>("toBeContinuedPanel")
      .Method<&T::HideToBeContinued>("HideToBeContinued")
      .Method<&T::ToBeContinuedClickOriginalOrvenna>("ToBeContinuedClickOriginalOrvenna")
      .Method<&T::ToBeContinuedClickAnotherGames>("ToBeContinuedClickAnotherGames")
      .Method<&T::ToBeContinuedClickFacebook>("ToBeContinuedClickFacebook")
      .Method<&T::ToBeContinuedClickVkontakte>("ToBeContinuedClickVkontakte")
      .Method<&T::ToBeContinuedClickRateTheGame>("ToBeContinuedClickRateTheGame");
}

// Pages

void TutorialUI::ShowWeaponSelectorTutorial() { OpenPage(*tutorialWeaponSwitcherPanel); }

void TutorialUI::TutorialWeaponSelectorButtonNext() {
  // Only starts the closing animation. The page stays up and time stays stopped until
  // HideWeaponSelectorTutorial is called.
  tutorialWeaponSwitcherPanel->Get<Animator>()->SetTrigger("StartEndAnimation");
}

void TutorialUI::HideWeaponSelectorTutorial() { ClosePage(*tutorialWeaponSwitcherPanel); }

void TutorialUI::ShowTutorialArena() { OpenPage(*tutorialArenaPanel); }

void TutorialUI::TutorialArenaButtonNext() {
  // Keeps the index inside the array: at 0 and 1 a click sends a trigger and moves on, and at 2
  // any further click is ignored.
  if (tutorialArenaIndex >= std::ssize(kArenaPageTriggers)) return;
  tutorialArenaPanel->Get<Animator>()->SetTrigger(kArenaPageTriggers[tutorialArenaIndex++]);
}

void TutorialUI::HideTutorialArena() {
  ClosePage(*tutorialArenaPanel);
  // The building point comes up as the arena page goes, so the player meets the next step with
  // time running again.
  TutorialLevel::Instance()->tutorialPointBuildingBase->Show();
}

void TutorialUI::ShowZTutorial() { OpenPage(*tutorialZPanel); }

void TutorialUI::TutorialZButtonNext() {
  const Object& page = *tutorialZPanel;
  // Whether "Currency" is active tells which of the two texts is up, so no separate counter is
  // needed. The first click swaps "Text1" for "Text2"; the second finds "Currency" hidden and ends
  // the page.
  if (page.At("Currency").active()) {
    page.At("Currency").Hide();
    page.At("Text1").Hide();
    page.At("Text2").Show();
  } else {
    // Time runs again before the closing animation, not after it as with the weapon page. The page
    // object itself is not hidden here, only told to play "Hide".
    Time::SetScale(1);
    page.Get<Animator>()->SetTrigger("Hide");
  }
}

// The click is handed straight to the floor, which runs this step; the panel is not changed here.
void TutorialUI::TutorialPsiClickAttack() { Floor1::Instance()->PsiTutorialAttackProcess(); }

// Informers

void TutorialUI::ShowNewBuildingInformer(std::string_view ident) {
  // Every page is set on each call, so the one from an earlier notice is switched off again. The
  // name must match exactly: an ident without a page of that name opens the window with no
  // content.
  for (Object& page : newBuildingInformer->At("Window/Content").children())
    page.SetActive(page.name == ident);
  OpenInformer(*newBuildingInformer, "ShowNewBuildingInformer");
}

void TutorialUI::HideNewBuildingInformer() { CloseInformer(*newBuildingInformer); }

void TutorialUI::ShowNewEquipItemInformer(const EquipItem& item) {
  // The picture and the text are put in before the informer opens, so that it does not come up
  // with those of the previous item.
  newEquipItemInformer->At<Image>("Window/Icon").sprite = item.icon;
  newEquipItemInformer->At<Text>("Window/Descr").text = item.GetDescr();
  OpenInformer(*newEquipItemInformer, "ShowNewEquipItemInformer");
}

void TutorialUI::HideNewEquipItemInformer() {
  CloseInformer(*newEquipItemInformer);
  // The mark on the upgrades button waits for the notice to close, and so points the player there
  // once he can act.
  GameUI::Instance()->At("Main/ButtonUpgrades/ItemInformer").Show();
}

void TutorialUI::ShowNewInteractItemInformer(const ItemForInteract& item) {
  newInteractItemInformer->At<Image>("Window/Icon").sprite = item.icon;
  newInteractItemInformer->At<Text>("Window/Name").text = ToUpper(item.GetName());
  OpenInformer(*newInteractItemInformer, "ShowNewInteractItemInformer");
}

void TutorialUI::HideNewInteractItemInformer() { CloseInformer(*newInteractItemInformer); }

// Leaving Kesh

void TutorialUI::ShowKeshHelpWarning() {
  keshHelpWarningPanel->Show();
  // The question alone does not set off the ride: ReportRide is given false, and LeaveFor is
  // called only on confirmation.
  ElevatorPanel::ReportRide(false);
}

void TutorialUI::KeshHelpWarningClickConfirm() {
  keshHelpWarningPanel->Hide();
  // From here to the kit, the floor is arranged as if Kesh had gone on without help and died. All
  // of it comes before LeaveFor, while this floor and its objects are still the current ones.
  QuestsBD::Instance()->SetQuestFailed("kesh_help");

  Npc& kesh = *TutorialLevel::Instance()->kesh2Npc->Get<Npc>();
  // The position is local, so the constant fits only the parent Kesh has now; under another parent
  // he would lie somewhere else.
  kesh.object().SetLocalPosition(kKeshDeathPlace);
  // A dead Kesh must not be talked to, and his idle animation is replaced so that he remains lying
  // there.
  kesh.canInteract = false;
  kesh.idleAnimation = "Death";
  // The kit is marked as used together with his death. It is looked up by name, so renaming that
  // object on the floor would break this step.
  LevelEngine::Instance()->interactParent->At<InteractObject>("SPECIAL_HpKit").SetUsed();

  ElevatorPanel::LeaveFor(1);
}

// Nothing but the panel changes: the quest, Kesh and the kit stay as they were, and the warning
// can be shown again.
void TutorialUI::KeshHelpWarningClickReject() { keshHelpWarningPanel->Hide(); }

// The end

void TutorialUI::ShowToBeContinued() {
  toBeContinuedPanel->Show();
  // The panel appears every time, but the event is logged once for as long as the preference is
  // kept. A stored 0 logs it and writes 2; the next time 2 >= 2 returns here.
  if (Preferences::GetInt(kEndReachedKey, 0) >= kEndReached) return;
  CollectAnalytics::LogEvent("show_to_be_continued", false, CollectAnalytics::CollectType::Infinity);
  Preferences::SetInt(kEndReachedKey, kEndReached);
}

void TutorialUI::HideToBeContinued() { toBeContinuedPanel->Hide(); }

// The link buttons pass Settings a name, not an address, so a changed address needs no change
// here.
void TutorialUI::ToBeContinuedClickOriginalOrvenna() { Settings::OpenAddress("orvennaStore"); }

void TutorialUI::ToBeContinuedClickAnotherGames() { Settings::OpenAddress("developerPage"); }

void TutorialUI::ToBeContinuedClickFacebook() { Settings::OpenAddress("facebookPage"); }

void TutorialUI::ToBeContinuedClickVkontakte() { Settings::OpenAddress("vkontaktePage"); }

void TutorialUI::ToBeContinuedClickRateTheGame() {
  Settings::OpenAddress("gameStore");
  // Sent on every click, unlike the event of the panel itself. "to_store" records that the player
  // was sent there, not that he left a rating.
  CollectAnalytics::LogEvent(
      "rate_us", {{"show_reason", std::string("to_be_continued")}, {"rate_result", std::string("to_store")}},
      true, CollectAnalytics::CollectType::Infinity);
}

}  // namespace vt
