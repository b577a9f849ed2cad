#pragma once

#include "runtime/ui/control.h"

namespace vt {

class Image;
class PlayerPerk;
class Text;

/// The tile of one of the hero's perks; a click opens its details.
class UpgradeWindowPerkButton : public Control {
public:
  static void Describe(Schema<UpgradeWindowPerkButton>& schema);

  /// What a tile and the details both show of a perk.
  static void ShowPerk(const PlayerPerk& perk, Image& icon, Text& level, Object& pips);

  void UdpateInfo();

  void OnPointerClick(PointerEvent& event) override;

  Ref<PlayerPerk> perk;
  Ref<Image> iconImage;
  Ref<Text> lvlText;
  Ref<Object> valuesContainer;  ///< A pip for each level.
};

}  // namespace vt
