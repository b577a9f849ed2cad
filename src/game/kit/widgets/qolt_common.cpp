/*
 * Fills a dropdown and chooses its value by text, using the position of the first equal option.
 */
#include "game/kit/widgets/qolt_common.h"

#include <algorithm>

#include "runtime/ui/dropdown.h"

namespace vt {

void QOLTCommon::SetUiDropdownOptions(Dropdown& dropdown, std::vector<std::string> options) {
  dropdown.SetOptions(std::move(options));
}

bool QOLTCommon::SetUiDropdownValue(Dropdown& dropdown, std::string_view textValue) {
  const auto& options = dropdown.options();
  const auto match = std::ranges::find(options, textValue);
  const bool found = match != options.end();
  // Index 0 can mean a match at the front or no match; only the returned flag tells them apart.
  dropdown.SetValueSilently(found ? static_cast<int>(match - options.begin()) : 0);
  return found;
}

}  // namespace vt
