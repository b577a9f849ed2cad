#pragma once

#include <string>

#include "runtime/scene/component.h"

namespace vt {

/// A place for the fixed camera. Its first child marks it in the editor.
class CameraPoint : public Component {
public:
  static void Describe(Schema<CameraPoint>& schema);

  std::string ident;

private:
  void OnStart() override;
};

/// A gate that switches the camera as the hero crosses it. Its first child marks it in the editor.
///
/// After each crossing the gate steps back along its x axis, so that the next one is the way back.
class CameraSwitcher : public Component {
public:
  enum class Type { FreeFixed, FixedFixed };

  static void Describe(Schema<CameraSwitcher>& schema);

  /// Finds its camera points among its siblings.
  void PrepareSwitcher();

  void OnTriggerEnter(Collider& other) override;

  int value =
      0;  ///< At 0 the next crossing leads to `cameraPoint`; at 1 to the free camera or the second point.
  Type type = Type::FreeFixed;
  Ref<Object> cameraPoint;
  Ref<Object> cameraPoint2;
  std::string cameraPointIdent;
  std::string cameraPoint2Ident;

private:
  void OnStart() override;

  void SwitchMode(bool toFixed);
};

}  // namespace vt
