#pragma once

#include "runtime/scene/component.h"

namespace vt {

class Player;
class Psi;
class Weapon;

/// The places of the hero's weapons in their container and in the selector.
namespace WeaponSlot {
enum : int { kPickaxe, kPistol, kShotgun, kAutomat, kPlasmer, kRocketLauncher, kQuasar, kCount };
}

/// Holds the hero's current weapon and psi power, and uses them for the combat keys and the HUD's buttons.
class PlayerAttackController : public Singleton<PlayerAttackController> {
public:
  static void Describe(Schema<PlayerAttackController>& schema);

  /// Needs a weapon and a target.
  void Attack();
  void UsePsi();

  /// A bad index throws; an unknown ident gives the empty link.
  Ref<Weapon> GetWeapon(int index) const;
  Ref<Weapon> GetWeapon(std::string_view ident) const;
  Ref<Psi> GetPsi(int index) const;
  Ref<Psi> GetPsi(std::string_view ident) const;

  Ref<Weapon> currentWeapon;  ///< Empty while he is unarmed.
  Ref<Psi> currentPsi;        ///< Empty until he has a power.
  Ref<Player> player;
  Ref<Object> weaponsContainer;
  Ref<Object> psiContainer;

private:
  void OnFrame() override;
};

}  // namespace vt
