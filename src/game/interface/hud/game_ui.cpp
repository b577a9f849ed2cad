/*
 * Runs the display as a whole: it applies the player's preferences at the start, fades the display
 * in and out, switches its look and refreshes the gauges. Most of this acts on the first child,
 * which carries the opacity group, the fade clips and the animator. The group's blocksInput flag
 * doubles as the record of whether the display is meant to be shown, and the per-frame key
 * handling reads it.
 */
#include "game/interface/hud/game_ui.h"

#include "game/interface/hud/edit_interface_window.h"
#include "game/interface/hud/invasion_battle_arena_panel.h"
#include "game/interface/hud/move_area.h"
#include "game/interface/hud/quests_panel.h"
#include "game/interface/hud/reload_panel.h"
#include "game/state/audio_engine.h"
#include "game/state/key_cards.h"
#include "game/world/behaviours/fade_black.h"
#include "game/world/behaviours/fps_counter.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "runtime/animation/animator.h"
#include "runtime/animation/clip_player.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/slider.h"

namespace vt {
namespace {

// An index into the weapon switcher's places, used when the player has not chosen one.
constexpr int kSelectorOnTheRight = 2;

// A maximum of zero gives an empty bar instead of a division by zero. For example, 30 of 120 gives
// 0.25.
float Share(float value, float maximum) { return maximum > 0 ? value / maximum : 0; }

}  // namespace

void GameUI::Describe(Schema<GameUI>& schema) {
  schema.Field<&GameUI::typeInterface>("typeInterface").Field<&GameUI::blackLines>("blackLines");
  schema.Field<&GameUI::elementsForSwitchInterface>("elementsForSwitchInterface");
  schema.Field<&GameUI::hpSlider>("hpSlider").Field<&GameUI::mpSlider>("mpSlider");
  schema.Field<&GameUI::armorSlider>("armorSlider").Field<&GameUI::expSlider>("expSlider");
  schema.Field<&GameUI::keysContainer>("keysContainer").Field<&GameUI::moveArea>("moveArea");
  schema.Field<&GameUI::questsPanel>("questsPanel").Field<&GameUI::reloadPanel>("reloadPanel");
  schema.Field<&GameUI::invasionBattleArenaPanel>("invasionBattleArenaPanel");
  schema.Field<&GameUI::playerHitFx>("playerHitFx").Field<&GameUI::enableHitFx>("enableHitFx");
  schema.Field<&GameUI::fadeBlack>("fadeBlack").Field<&GameUI::fpsCounter>("fpsCounter");

  schema.Method<&GameUI::ShowUI>("ShowUI").Method<&GameUI::HideUI>("HideUI");
  schema.Method<&GameUI::SetInterfaceType>("SetInterfaceType").Method<&GameUI::PlaySound>("PlaySound");
  schema.Method<&GameUI::SwitchInterfaceToArenaStyle>("SwitchInterfaceToArenaStyle");
  schema.Method<&GameUI::SwitchInterfaceToNormalStyle>("SwitchInterfaceToNormalStyle");
  schema.Method<&GameUI::UpdatePlayerGauges>("UpdatePlayerGauges");

  // Each call adds its own group of members to the same schema, so all four are needed for a full
  // description.
  DescribeControls(schema);
  DescribeInformers(schema);
  DescribeDeathPanel(schema);
  DescribeWindows(schema);
}

void GameUI::OnStart() {
  Get<Canvas>()->match = static_cast<float>(Preferences::GetInt("settings_screen_aspect_ratio"));
  SetWeaponSwitcherPosition(Preferences::GetInt("weapon_switcher_position", kSelectorOnTheRight));
  // The preference can only switch the effect off. If the scene already has it off, a stored 1
  // does not bring it back.
  if (Preferences::GetInt("ui_hit_fx", 1) == 0) enableHitFx = false;
  if (Preferences::GetInt("mini_attack_button", 1) == 0) attackButtonMini->Hide();
  if (Preferences::GetInt("RATE_ME_REMEMBER") == 1) At("Main/ButtonShowRateMePanel").Show();
  // The stored layout comes after the switcher's preset place, so it wins for any control that
  // both of them position.
  At<EditInterfaceWindow>("Main/[WINDOWS]/EditInterafceWindow").LoadInterface();
}

void GameUI::ShowUI(bool instantly) { SetShown(true, instantly); }

void GameUI::HideUI(bool instantly) { SetShown(false, instantly); }

void GameUI::SetShown(bool shown, bool instantly) {
  const Object& main = object().Child(0);
  OpacityGroup& group = *main.Get<OpacityGroup>();
  ClipPlayer& player = *main.Get<ClipPlayer>();
  // Input changes over at once and does not wait for the fade, so a display that is fading out no
  // longer takes the interact key.
  group.blocksInput = shown;

  // Fading from the far end would make a display that is already there blink.
  const float opacity = shown ? 1 : 0;
  // Only the exact end value counts as being there already. A display caught halfway, at 0.4 for
  // instance, still plays its clip.
  if (instantly || group.opacity == opacity) {
    // A clip left running could overwrite the opacity set on the next line.
    player.Stop();
    group.opacity = opacity;
  } else {
    player.Play(shown ? "ShowUI" : "HideUI");
  }
}

void GameUI::SetInterfaceType(Type type) {
  // Asking for the current look again must not replay the black lines' animation.
  if (type == typeInterface) return;
  typeInterface = type;

  const bool playing = type == Type::Game;
  blackLines->Get<ClipPlayer>()->Play(playing ? "HideBlackLines" : "ShowBlackLines");
  for (const Ref<Object>& element : elementsForSwitchInterface) element->SetActive(playing);
  // The power button also needs a power to use, so it is decided separately, and after the loop,
  // whose result this line would override.
  buttonPsi->SetActive(playing && PlayerAttackController::Instance()->currentPsi);
}

void GameUI::SwitchInterfaceToArenaStyle() { object().Child(0).Get<Animator>()->SetTrigger("ToArenaStyle"); }

void GameUI::SwitchInterfaceToNormalStyle() {
  object().Child(0).Get<Animator>()->SetTrigger("FromArenaStyle");
}

void GameUI::UpdatePlayerGauges() {
  const Player& player = *Player::Instance();
  hpSlider->SetValue(Share(player.hp, player.GetMaxHP()));
  mpSlider->SetValue(Share(player.mp, player.GetMaxMP()));
  armorSlider->SetValue(Share(player.armor, player.GetMaxARMOR()));
  // Without armor the whole bar disappears, whereas the other gauges stay visible when empty.
  armorSlider->object().SetActive(armorSlider->value() > 0);
  expSlider->SetValue(Share(static_cast<float>(player.currExp), static_cast<float>(player.expToLevel)));

  for (const KeyCard& card : kKeyCards) {
    // Icons are only ever switched on here, so the container is expected to start with them
    // hidden.
    if (card.held() > 0) keysContainer->At(card.icon).Show();
  }
}

void GameUI::PlayHitFx() {
  // The flag is checked at each hit, so a change to it takes effect from the next one.
  if (enableHitFx) playerHitFx->Play();
}

void GameUI::PlaySound(Sound clip) { AudioEngine::Instance()->PlaySound(clip); }

}  // namespace vt
