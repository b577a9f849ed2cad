#pragma once

#include <string>
#include <vector>

#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"

namespace vt {

/// An improvement that is bought step by step.
struct Upgrade {
  static void Describe(Schema<Upgrade>& schema);

  /// Stops at the last step.
  void IncreaseUpgradeStep();
  /// 0 until the first step is bought.
  float GetEffectValue() const;
  /// The price of the next step; ask `IsMaxUpgrade` first.
  int GetUpgradePrice() const { return price.at(currUpgradeStep + 1); }
  bool IsMaxUpgrade() const { return currUpgradeStep >= std::ssize(values) - 1; }

  std::string ident;
  Sprite icon;
  int currUpgradeStep = -1;
  std::vector<float> values;  ///< The effect of each step.
  std::vector<int> price;     ///< What each step costs.
};

}  // namespace vt
