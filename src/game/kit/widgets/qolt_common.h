#pragma once

#include <string>
#include <vector>

#include "runtime/core/color.h"

namespace vt {

class Dropdown;

/// Colours and dropdown routines that the windows and the editor share.
struct QOLTCommon {
  static constexpr Color ColorOrange{1, 0.7f, 0, 1};
  static constexpr Color ColorGreenLight{0.5f, 1, 0.5f, 1};

  static void SetUiDropdownOptions(Dropdown& dropdown, std::vector<std::string> options);
  /// Silently chooses the first option with that text; when there is none, the first of all, and returns
  /// false.
  static bool SetUiDropdownValue(Dropdown& dropdown, std::string_view textValue);
};

}  // namespace vt
