#pragma once

#include <any>

#include "runtime/core/xml.h"
#include "runtime/scene/component.h"

namespace vt {

/// Builds a floor from its level file while the scene is being read.
///
///     <FloorBuilder level="Floor1">
///       <Placed id="12" name="HubDoor" GameObjectLayer.dontShow="true"/>
///     </FloorBuilder>
///
/// `Placed` changes a placed object as `Edit` does. Whatever follows the builder in the scene file can link
/// to the objects that it names: "//HubDoor".
class FloorBuilder : public Component {
public:
  static void Describe(Schema<FloorBuilder>& schema);
  /// Reads the level file that a builder in a scene names, while the scene loads in the background.
  static std::any ReadAhead(const XmlElement& element);

  std::string level;

private:
  void OnRead() override;
  void OnCreate() override;

  void ReadOverride(const XmlElement& element);
  void ApplyOverrides();

  std::vector<XmlElement> _overrides;
};

}  // namespace vt
