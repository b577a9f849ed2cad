#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vt {

/// Tells the analytics, once per installation, that the player has reached a step of the story.
/// `key` is the preference that remembers it.
void ReportFloorProgress(int floor, std::string_view step, std::string_view key,
                         const std::map<std::string, std::string>& extras = {});

}  // namespace vt
