#pragma once

#include "game/level_file/save_load_editor_component.h"
#include "runtime/scene/component.h"

namespace vt {

/// A fan whose blades turn about their z axis.
class IndustrialFan : public Component, public ISaveLoadEditorComponent {
public:
  static void Describe(Schema<IndustrialFan>& schema);

  void LoadEditorComponentData(const XmlElement& element) override;
  XmlElement& SaveEditorComponentData(XmlElement& element) const override;

  bool isWork = true;
  float speed = 100;  ///< Degrees a second.
  Ref<Object> fanTransform;

private:
  void OnFrame() override;
};

}  // namespace vt
