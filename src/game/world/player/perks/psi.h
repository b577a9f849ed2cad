#pragma once

#include <string>

#include "game/state/upgrade.h"
#include "runtime/audio/sound.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

class Player;

/// A power of the hero's mind, paid for with energy.
class Psi : public Component {
public:
  enum class TargetType { Enemy, Player };

  static void Describe(Schema<Psi>& schema);

  /// Makes it the current power, and shows the HUD's psi button.
  void EquipPsi();
  /// Dims the button while the power has nothing to act on.
  void UpdatePsiButton() const;
  /// Whether it has what it acts on.
  bool HasTarget() const;
  virtual void Use() {}

  std::string psiIdent;
  int psiIndex = 0;
  Sprite psiIcon;
  bool canEquip = false;  ///< The hero has the power.
  TargetType targetType = TargetType::Enemy;
  Upgrade param1Upgrades;
  Upgrade param2Upgrades;
  Sound useSound;
  Ref<Player> player;
};

/// A bolt that homes on the hero's target. The first upgrade adds to its power.
class PsiEnergyShot : public Psi {
public:
  static void Describe(Schema<PsiEnergyShot>& schema);

  void Use() override;
  float GetPower() const;

  float mainPower = 0;
  Ref<Object> projectile;
};

}  // namespace vt
