#pragma once

#include "game/interface/windows/upgrades/tracks_panel.h"

namespace vt {

class Slider;
class Weapon;

/// A weapon's four tracks, its mastery and the ammunition that an advert buys for it.
class UpgradesWindowWeaponPanel : public TracksPanel {
public:
  static void Describe(Schema<UpgradesWindowWeaponPanel>& schema);

  UpgradesWindowWeaponPanel() : TracksPanel(Price::Currency::Credit, "BuyForCredit") {}

  bool Unlocked() const override;
  Upgrade& UpgradeOf(int track) const override;
  void UpdatePanel() override;

  /// Asks for an advert, unless the reserve is full or the weapon's allowance is spent.
  void GetBonusAmmo();
  /// The advert's reward.
  void SendBonusAmmoToPlayer(int weaponIndex);

  int weaponIndex = 0;
  Ref<Slider> masterySlider;
  Ref<Object> masterySkillText;  ///< Takes the slider's place once the weapon is mastered.
  Ref<Object> bonusAmmoPanel;    ///< May be absent.

private:
  Weapon& weapon() const;
  void UpdateMastery();
};

}  // namespace vt
