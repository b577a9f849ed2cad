#include "game/world/cameras/camera_wall_detector.h"

#include <algorithm>

#include "runtime/device/preferences.h"
#include "runtime/physics/collider.h"
#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"

namespace vt {

void CameraWallDetector::Describe(Schema<CameraWallDetector>& schema) {
  schema.Field<&CameraWallDetector::transparentMaterial>("transparentMaterial");
}

void CameraWallDetector::SetWork(bool value) {
  const bool on = value && Preferences::GetInt(kSetting, 1) == 1;
  object().SetActive(on);
  if (!on) RemoveAllObjTransparents();
}

void CameraWallDetector::OnTriggerEnter(Collider& other) { ApplyObjTransparent(other.object()); }

void CameraWallDetector::OnTriggerExit(Collider& other) { RemoveObjTransparent(other.object()); }

void CameraWallDetector::ApplyObjTransparent(Object& target) {
  transparentObjs.push_back(target);
  Refresh(target);
}

void CameraWallDetector::RemoveObjTransparent(Object& target) {
  // One entry for each of its colliders that came in: it stays see-through while another one touches.
  const auto entry = std::ranges::find(transparentObjs, Ref<Object>(target));
  if (entry == transparentObjs.end()) return;
  transparentObjs.erase(entry);
  Refresh(target);
}

void CameraWallDetector::RemoveAllObjTransparents() {
  for (const Ref<Object> target : std::exchange(transparentObjs, {})) {
    if (target) Refresh(*target);
  }
}

void CameraWallDetector::Refresh(const Object& root) const {
  for (const Ref<MeshView> view : root.AllInChildren<MeshView>()) {
    if (view->object().name == "MiniMapElement") continue;
    const bool covered = std::ranges::any_of(
        transparentObjs, [&](Ref<Object> target) { return target && view->object().IsWithin(*target); });
    view->overrideMaterial = covered ? transparentMaterial : Asset<Material>{};
  }
}

}  // namespace vt
