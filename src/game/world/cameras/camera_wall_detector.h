#pragma once

#include <vector>

#include "runtime/render/material.h"
#include "runtime/scene/asset.h"

namespace vt {

/// A trigger between the camera and the hero that makes whatever it touches see-through.
class CameraWallDetector : public Component {
public:
  static void Describe(Schema<CameraWallDetector>& schema);

  static constexpr std::string_view kSetting = "transparent_wall_detector";

  /// It comes on only when the player's setting allows it.
  void SetWork(bool value);
  void ApplyObjTransparent(Object& target);
  void RemoveObjTransparent(Object& target);
  void RemoveAllObjTransparents();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  std::vector<Ref<Object>> transparentObjs;
  Asset<Material> transparentMaterial;

private:
  void OnStart() override { SetWork(true); }

  /// A model is see-through for as long as any listed object holds it.
  void Refresh(const Object& root) const;
};

}  // namespace vt
