/*
 * Finds a setting by its name in settings.xml, keeping no copy here between calls, and can open
 * one as a link.
 */
#include "game/kit/settings.h"

#include "runtime/device/device.h"
#include "runtime/scene/content.h"

namespace vt::Settings {

std::string Get(std::string_view name) {
  return XmlElement::Load(Content::Get().FileOf("settings.xml")).Required(name);
}

void OpenAddress(std::string_view name) { Device::OpenLink(Get(name)); }

}  // namespace vt::Settings
