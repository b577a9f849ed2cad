#pragma once

#include <string>

/// The publisher's settings in content/settings.xml: web addresses and service keys.
namespace vt::Settings {

/// Throws for an unknown name.
std::string Get(std::string_view name);

/// Opens the web address of that name; an empty one opens nothing.
void OpenAddress(std::string_view name);

}  // namespace vt::Settings
