/*
 * Each frame, turns the combat keys into calls on the current weapon and psi power, and looks up
 * both kinds by place or ident among the children of two container objects. The keys go through
 * the public Attack and UsePsi, so the checks there hold for other callers too. Equipping is left
 * to the weapon, which writes itself into currentWeapon.
 */
#include "game/world/player/player_attack_controller.h"

#include "game/world/player/perks/psi.h"
#include "game/world/player/player.h"
#include "game/world/player/weapons/weapon.h"
#include "runtime/input/input.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

/// By slot; the last weapon has no key.
constexpr Key kWeaponKeys[] = {Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6};

// Looks at direct children only and returns the first match. The result of Get is dereferenced
// unchecked, so each child of the container must carry a T.
template <class T>
Ref<T> FindByIdent(const Object& container, std::string T::*field, std::string_view ident) {
  for (Object& child : container.children()) {
    if (T& candidate = *child.Get<T>(); candidate.*field == ident) return candidate;
  }
  return {};
}

}  // namespace

void PlayerAttackController::Describe(Schema<PlayerAttackController>& schema) {
  schema.Field<&PlayerAttackController::currentWeapon>("currentWeapon")
      .Field<&PlayerAttackController::currentPsi>("currentPsi")
      .Field<&PlayerAttackController::player>("player")
      .Field<&PlayerAttackController::weaponsContainer>("weaponsContainer")
      .Field<&PlayerAttackController::psiContainer>("psiContainer");
}

void PlayerAttackController::Attack() {
  if (currentWeapon && player->currentTarget) currentWeapon->BeginAttack();
}

void PlayerAttackController::UsePsi() {
  if (currentPsi && currentPsi->HasTarget()) currentPsi->Use();
}

Ref<Weapon> PlayerAttackController::GetWeapon(int index) const {
  return weaponsContainer->Child(index).Get<Weapon>();
}

Ref<Weapon> PlayerAttackController::GetWeapon(std::string_view ident) const {
  return FindByIdent(*weaponsContainer, &Weapon::weaponIdent, ident);
}

Ref<Psi> PlayerAttackController::GetPsi(int index) const { return psiContainer->Child(index).Get<Psi>(); }

Ref<Psi> PlayerAttackController::GetPsi(std::string_view ident) const {
  return FindByIdent(*psiContainer, &Psi::psiIdent, ident);
}

void PlayerAttackController::OnFrame() {
  // The frame in which a key closes a window has no game time yet, and that key was the window's.
  if (player->dead() || Time::Paused() || Time::Delta() == 0) return;

  // Holding the key repeats the call every frame; the weapon's own attack delay turns that into
  // its rate of fire.
  if (Input::Held(Key::Space) || Input::Pressed(Key::Space)) Attack();
  if (Input::Pressed(Key::Q)) UsePsi();
  // BeginReload does not ask whether a reload is already running and would start the countdown
  // again from full, so that is tested here.
  if (Input::Pressed(Key::R) && currentWeapon && currentWeapon->IsRanged() && !currentWeapon->reloadProcess)
    currentWeapon->BeginReload();
  for (int slot = 0; slot < std::ssize(kWeaponKeys); ++slot) {
    if (Input::Pressed(kWeaponKeys[slot]) && GetWeapon(slot)->canEquip) GetWeapon(slot)->EquipWeapon();
  }
}

}  // namespace vt
