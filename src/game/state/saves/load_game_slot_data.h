#pragma once

#include <string>
#include <string_view>

namespace vt {

/// What the save and load windows tell of one slot.
struct LoadGameSlotData {
  static constexpr std::string_view kEmpty = "none";

  bool InUse() const { return saveDate != kEmpty; }
  std::string GetCurrGameLevelName() const;
  std::string GetDifficultName() const;

  std::string saveDate{kEmpty};
  std::string currGameLevel;
  int gameDifficult = 0;
  int playerLevel = 0;  ///< From 0.
  float hp = 0;
  float mp = 0;
  float armor = 0;
  bool damaged = false;  ///< In use, but it cannot be loaded; only the date is known.
};

}  // namespace vt
