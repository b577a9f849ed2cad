/*
 * Turns the blades a little each frame while the fan works, and keeps its two settings as
 * attributes of an XML element.
 */
#include "game/world/props/industrial_fan.h"

#include "game/level_file/attributes.h"
#include "runtime/scene/scene.h"

namespace vt {

void IndustrialFan::Describe(Schema<IndustrialFan>& schema) {
  schema.Field<&IndustrialFan::isWork>("isWork").Field<&IndustrialFan::speed>("speed");
  schema.Field<&IndustrialFan::fanTransform>("fanTransform");
}

void IndustrialFan::LoadEditorComponentData(const XmlElement& element) {
  isWork = element.Bool("Work");
  speed = element.Float("Speed");
}

XmlElement& IndustrialFan::SaveEditorComponentData(XmlElement& element) const {
  return element.Set("Work", AttributeText(isWork)).Set("Speed", AttributeText(speed));
}

void IndustrialFan::OnFrame() {
  if (!isWork) return;
  const Quat turn = FromEuler({0, 0, speed * Time::Delta()});
  // At 100 degrees a second, a frame of 0.02 seconds adds 2 degrees. Normalising keeps rounding
  // errors from building up over many products.
  fanTransform->SetLocalRotation(glm::normalize(fanTransform->localRotation() * turn));
}

}  // namespace vt
