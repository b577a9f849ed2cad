#pragma once

#include <string>

#include "game/state/upgrade.h"
#include "runtime/animation/controller.h"
#include "runtime/audio/sound.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/asset.h"

namespace vt {

class Player;
class WeaponMastery;

/// One of the hero's weapons. Only the current one's object is active, so only it cools down and reloads.
class Weapon : public Component {
public:
  enum class WeaponType { Melee, Distance };

  static void Describe(Schema<Weapon>& schema);

  /// Makes it the current weapon. A reload that it had begun starts over.
  void EquipWeapon();
  bool IsCurrent() const;
  bool IsRanged() const { return weaponType == WeaponType::Distance; }

  /// Swings or fires when it is ready. An empty gun reloads, or gives way to a humbler weapon.
  void BeginAttack();
  /// The moment of a swing at which it lands.
  void MeleeAttackHit();

  void BeginReload();
  void EndReload();
  void AddBagAmmo(int count);
  void UpdateAmmoText();

  /// Raises it to aim, or lowers it.
  void ApplyRigFixPosition(bool aiming);

  int GetClipAmmo() const;
  int GetMaxBagAmmo() const;
  /// The seconds between attacks.
  float GetRateOfFire() const;
  /// Reloads a second.
  float GetReloadSpeed() const;
  float GetPower() const { return power + powerBonus; }

  std::string weaponIdent;
  int weaponIndex = 0;  ///< One of `WeaponSlot`.
  Sprite weaponIcon;
  WeaponType weaponType = WeaponType::Distance;
  bool canEquip = true;  ///< The hero owns it.
  Ref<Player> player;

  int currAmmo = 9;  ///< In the magazine.
  int bagAmmo = 14;  ///< In reserve.
  bool reloadProcess = false;

  // Before upgrades and bonuses
  float power = 7;
  int clipAmmo = 9;
  int maxAmmo = 120;
  float rateOfFire = 0.5f;
  float reloadSpeed = 1;
  int bulletCount = 1;
  float meleeAttackDistance = 2.5f;

  Upgrade maxAmmoUpgrades;
  Upgrade capacityUpgrades;
  Upgrade reloadSpeedUpgrades;
  Upgrade rateOfFireUpgrades;
  Ref<WeaponMastery> mastery;
  float powerBonus = 0;
  float criticalChanceBonus = 0;  ///< In percent, for shots only.
  float infinityAmmoChance = 0;   ///< In percent, that a shot spends no round.

  // The aiming cone's width: at rest, added by a shot, at most
  float attackAngle = 0;
  float angleModificator = 0.01f;
  float maxAngle = 0;

  Ref<Object> projectile;
  Ref<Object> shootPoint;
  Ref<Object> muzzleFxGo;
  Ref<Object> meleeHitFxGo;
  Sound shootSound;
  Sound reloadStartSound;
  Sound reloadEndSound;

  Asset<Controller> animatorController;  ///< How the hero carries, aims and uses it.
  int rigBuilderIndex = -1;              ///< The grip of his `HandPose`; -1 leaves his hands to the clips.

private:
  void OnCreate() override;
  void OnFrame() override;

  void Fire();
  void PlayAttack();
  void ShowOnHud() const;
  void SwitchToFallback();
  void StopReloading();
  void PlaySound(Sound sound) const;

  float _attackDelay = 0;
  float _reloadTime = 0;  ///< Runs from 1 down to 0.
};

}  // namespace vt
