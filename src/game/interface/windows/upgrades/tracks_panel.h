#pragma once

#include <string>

#include "game/interface/windows/upgrades/price.h"
#include "runtime/scene/component.h"

namespace vt {

class Text;
struct Upgrade;

/// The upgrades of one weapon, power or building. Each is a track, counted from 1: a caption, a row of pips
/// and a button that buys the next step.
class TracksPanel : public Component {
public:
  static void Describe(Schema<TracksPanel>& schema);

  static constexpr int kTracks = 4;

  /// Whether the hero has what the panel upgrades.
  virtual bool Unlocked() const = 0;
  virtual Upgrade& UpgradeOf(int track) const = 0;
  virtual void UpdatePanel() = 0;

  void ShowPanel();
  void HidePanel();

  void BuyParam1() { Buy(1); }
  void BuyParam2() { Buy(2); }
  void BuyParam3() { Buy(3); }
  void BuyParam4() { Buy(4); }

  Ref<Text> param1Text, param2Text, param3Text, param4Text;
  Ref<Object> param1TransformValue, param2TransformValue, param3TransformValue, param4TransformValue;
  Ref<Object> param1ButtonUpgrade, param2ButtonUpgrade, param3ButtonUpgrade, param4ButtonUpgrade;

protected:
  TracksPanel(Price::Currency currency, std::string_view buySound)
      : _currency(currency), _buySound(buySound) {}

  /// Captions a track "Name: value" and shows its steps and its price. One without steps is left alone.
  void ShowTrack(int track, int nameText, float value, bool isPercent = false);

private:
  struct Widgets {
    Ref<Text> caption;
    Ref<Object> pips;
    Ref<Object> button;
  };

  void OnDisable() override;

  Widgets WidgetsOf(int track) const;
  void Buy(int track);

  Price::Currency _currency;
  std::string_view _buySound;
};

}  // namespace vt
