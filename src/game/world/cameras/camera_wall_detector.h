#pragma once

#include <vector>

#include "runtime/render/material.h"
#include "runtime/scene/asset.h"

namespace vt {

class MeshView;

/// An object that the detector made see-through, and the looks that its models take back.
struct CameraWallDetectorObject {
  Ref<Object> targetObj;
  /// The own material of every model in the object, in walking order.
  std::vector<Asset<Material>> sourceMaterials;
};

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

  std::vector<CameraWallDetectorObject> transparentObjs;
  Asset<Material> transparentMaterial;

private:
  void OnStart() override { SetWork(true); }

  /// A model is see-through for as long as any record holds it.
  bool Covered(const MeshView& view) const;
  /// What the model shows when no record holds it, even while an earlier one does.
  Asset<Material> OwnMaterial(const MeshView& view) const;
  void PutBack(const CameraWallDetectorObject& record) const;
};

}  // namespace vt
