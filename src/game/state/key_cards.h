#pragma once

#include <array>
#include <string_view>

#include "game/state/bag.h"

namespace vt {

/// One colour of key card.
struct KeyCard {
  /// How many of them the hero carries.
  int& held() const { return (*Bag::Instance()).*count; }

  std::string_view icon;  ///< Its name among the icons of the HUD and of the map.
  int Bag::*count;
};

/// In the order in which pickups and terminals number them.
inline constexpr std::array<KeyCard, 6> kKeyCards{{
    {"GrayCard", &Bag::grayCard},
    {"BlueCard", &Bag::blueCard},
    {"GreenCard", &Bag::greenCard},
    {"RedCard", &Bag::redCard},
    {"MagentaCard", &Bag::magentaCard},
    {"GoldCard", &Bag::goldCard},
}};

}  // namespace vt
