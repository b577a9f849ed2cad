/*
 * Handles the controls of the display: attack, reload, power, weapon choice and the interact
 * button. Presses set state or call the player's controllers, and OnFrame carries on whatever has
 * to last, such as an attack that is held. The interact button offers the object in
 * _currInteractObj, which is set when the offer appears and cleared when it is used, withdrawn or
 * its object is switched off.
 */
#include "game/interface/hud/game_ui.h"
#include "game/kit/localisation/qolt_localizator.h"
#include "game/state/audio_engine.h"
#include "game/world/interact/interact_object.h"
#include "game/world/player/player.h"
#include "game/world/player/player_attack_controller.h"
#include "game/world/player/player_movement_controller.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/animation/clip_player.h"
#include "runtime/input/input.h"
#include "runtime/scene/scene.h"
#include "runtime/ui/groups.h"
#include "runtime/ui/layout.h"
#include "runtime/ui/slider.h"
#include "runtime/ui/text.h"

namespace vt {
namespace {

// Dimming changes only the look. A dimmed button still takes clicks, and its opacity is above
// zero, so ButtonHotkey does not rule it out either.
constexpr float kDimmed = 0.4f;
constexpr Color fullAmmoSliderColor{0, 1, 1, 1};
constexpr Color endAmmoSliderColor{1, 0, 0, 1};

struct SelectorPlace {
  Anchor anchor;
  Vec2 position;
};
// Indexed by the position setting: left, centre, right. The side places mirror each other, 350
// inwards from their corners.
constexpr SelectorPlace kWeaponSwitcherPlaces[] = {
    {Anchor::BottomLeft, {350, -15}}, {Anchor::Bottom, {0, -15}}, {Anchor::BottomRight, {-350, -15}}};
constexpr SelectorPlace kPsiSwitcherPlaces[] = {{Anchor::BottomLeft, {-15, 80}},
                                                {Anchor::BottomRight, {15, 80}}};

void Put(Object& selector, const SelectorPlace& place) {
  selector.Get<Rect>()->SetAnchor(place.anchor);
  selector.Get<Rect>()->position = place.position;
}

void SetOpacity(Object& control, float opacity) { control.Get<OpacityGroup>()->opacity = opacity; }

}  // namespace

void GameUI::DescribeControls(Schema<GameUI>& schema) {
  schema.Field<&GameUI::attackButtonMain>("attackButtonMain")
      .Field<&GameUI::attackButtonMini>("attackButtonMini");
  schema.Field<&GameUI::buttonReload>("buttonReload").Field<&GameUI::buttonPsi>("buttonPsi");
  schema.Field<&GameUI::buttonInteract>("buttonInteract").Field<&GameUI::nowAttack>("nowAttack");
  schema.Field<&GameUI::reloadingCooldownAttackButton>("reloadingCooldownAttackButton");
  schema.Field<&GameUI::reloadingCooldownReloadButton>("reloadingCooldownReloadButton");
  schema.Field<&GameUI::weaponSelectorPanel>("weaponSelectorPanel");
  schema.Field<&GameUI::psiSelectorPanel>("psiSelectorPanel");
  schema.Field<&GameUI::_currInteractObj>("_currInteractObj");

  schema.Method<&GameUI::ButtonAttackDown>("ButtonAttackDown")
      .Method<&GameUI::ButtonAttackUp>("ButtonAttackUp");
  schema.Method<&GameUI::ButtonUsePsi>("ButtonUsePsi").Method<&GameUI::ButtonReload>("ButtonReload");
  schema.Method<&GameUI::SelectWeapon>("SelectWeapon").Method<&GameUI::SelectPsi>("SelectPsi");
  schema.Method<&GameUI::ClickButtonInteract>("ClickButtonInteract");
  schema.Method<&GameUI::SetWeaponSwitcherPosition>("SetWeaponSwitcherPosition");
  schema.Method<&GameUI::SetPsiSwitcherPosition>("SetPsiSwitcherPosition");
}

void GameUI::OnFrame() {
  // A volume that is switched off reports no exit.
  if (_currInteractObj && !_currInteractObj->object().activeInScene()) HideButtonInteract();
  // A stale offer is withdrawn even during a pause, but attacks and the interact key wait. A held
  // attack keeps its flag and resumes afterwards.
  if (Time::Paused()) return;

  // Attack is called on every unpaused frame while the button is held, not once for each press.
  if (nowAttack) PlayerAttackController::Instance()->Attack();
  // The hero can walk on behind a document, but one close-up must not open over another.
  const bool shown = object().Child(0).Get<OpacityGroup>()->blocksInput;
  if (Input::Pressed(Key::E) && shown && !PlayerMovementController::Instance()->lockMovement)
    ClickButtonInteract();
}

void GameUI::SetWeaponSwitcherPosition(int position) {
  // The value may come straight from the preferences, so one outside the table leaves the panel
  // where it is.
  if (position < 0 || position >= std::ssize(kWeaponSwitcherPlaces)) return;
  Put(*weaponSelectorPanel, kWeaponSwitcherPlaces[position]);
  // The slots line up towards the same side as the panel, so that the row grows away from the
  // screen's edge.
  weaponSelectorPanel->Get<Row>()->align = kWeaponSwitcherPlaces[position].anchor;
}

void GameUI::SetPsiSwitcherPosition(int position) {
  if (position < 0 || position >= std::ssize(kPsiSwitcherPlaces)) return;
  Put(*weaponSelectorPanel, kPsiSwitcherPlaces[position]);
  weaponSelectorPanel->SetLocalScale({position == 0 ? -1 : 1, 1, 1});
}

void GameUI::EnableAttackButtons() {
  SetOpacity(*attackButtonMain, 1);
  SetOpacity(*attackButtonMini, 1);
}

void GameUI::DisableAttackButtons() {
  SetOpacity(*attackButtonMain, kDimmed);
  SetOpacity(*attackButtonMini, kDimmed);
}

void GameUI::EnablePsiButton() { SetOpacity(*buttonPsi, 1); }

void GameUI::DisablePsiButton() { SetOpacity(*buttonPsi, kDimmed); }

void GameUI::UpdateMainAttackButtonInfo(const Weapon& weapon) {
  attackButtonMain->At<Text>("_currAmmo").text = std::to_string(weapon.currAmmo);
  attackButtonMain->At<Text>("_bagAmmo").text = std::to_string(weapon.bagAmmo);

  Slider& magazine = attackButtonMain->At<Slider>("AmmoSlider");
  // The casts prevent whole-number division, which would show 3 of 12 rounds as zero. The lower
  // bound of 1 covers a weapon whose clip size is zero.
  magazine.SetValue(static_cast<float>(weapon.currAmmo) /
                    static_cast<float>(std::max(weapon.GetClipAmmo(), 1)));
  // The colour follows the fill from red when empty to cyan when full. At 3 of 12 rounds it is a
  // quarter of the way, which gives (0.75, 0.25, 0.25).
  magazine.fill->color = Lerp(endAmmoSliderColor, fullAmmoSliderColor, magazine.value());
}

void GameUI::ButtonAttackDown() {
  // A press without a target is ignored altogether, so gaining a target later needs a new press.
  if (Player::Instance()->currentTarget) SetAttacking(true);
}

void GameUI::ButtonAttackUp() { SetAttacking(false); }

void GameUI::SetAttacking(bool attacking) {
  nowAttack = attacking;
  // Both buttons show the pressed mark, whichever of them was pressed, because they share one
  // state.
  attackButtonMain->Child(0).SetActive(attacking);
  attackButtonMini->Child(0).SetActive(attacking);
}

void GameUI::ButtonUsePsi() {
  // Any amount above zero is enough to get past this check, and the cost is left to the
  // controller.
  if (Player::Instance()->mp <= 0) return;
  PlayerAttackController::Instance()->UsePsi();
  buttonPsi->Child(0).Show();
}

// A second press must not start a reload over, any more than the key does.
void GameUI::ButtonReload() {
  const Ref<Weapon> weapon = PlayerAttackController::Instance()->currentWeapon;
  // Only a distance weapon that is not already reloading goes on, and having no weapon at all is
  // fine.
  if (weapon && weapon->weaponType == Weapon::WeaponType::Distance && !weapon->reloadProcess)
    weapon->BeginReload();
}

// The index must name a weapon that the controller has, since the result is used without a check.
void GameUI::SelectWeapon(int index) { PlayerAttackController::Instance()->GetWeapon(index)->EquipWeapon(); }

void GameUI::ShowButtonInteract(InteractObject& target) {
  // A new target simply replaces the old one, with no hiding in between.
  _currInteractObj = target;
  // Translation comes before the capitals, because the text is a lookup key and its case may
  // matter.
  buttonInteract->At<Text>("Text").text = ToUpper(Localise(target.activateText));
  buttonInteract->Show();
  buttonInteract->Get<ClipPlayer>()->Play("ShowButtonInteract");
}

void GameUI::HideButtonInteract() {
  // The target is dropped before the closing clip plays, so a click during the animation does
  // nothing.
  _currInteractObj = nullptr;
  buttonInteract->Get<ClipPlayer>()->Play("HideButtonInteract");
}

void GameUI::ClickButtonInteract() {
  // The object may have been switched off since the last OnFrame, so it is checked again before
  // use.
  if (!_currInteractObj || !_currInteractObj->object().activeInScene()) return;
  _currInteractObj->OnInteract();
  // One click uses up the offer, and the button returns only with another call to
  // ShowButtonInteract.
  HideButtonInteract();
  AudioEngine::Instance()->PlaySound("Click2");
}

}  // namespace vt
