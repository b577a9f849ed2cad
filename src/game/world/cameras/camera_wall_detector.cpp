/*
 * Swaps the materials of whatever enters the trigger for a transparent one and puts them back when
 * it leaves. Each entering collider adds a record with the object and its models' own materials,
 * and each exit takes one such record away. Records can overlap, through several colliders or
 * nested objects, so OwnMaterial looks up the real material in earlier records and Covered holds
 * back the restoring until the last one is gone.
 */
#include "game/world/cameras/camera_wall_detector.h"

#include <algorithm>

#include "runtime/device/preferences.h"
#include "runtime/physics/collider.h"
#include "runtime/render/mesh_view.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

/// The maps draw it, from above, whatever stands in the camera's way.
bool KeepsItsLook(const MeshView& view) { return view.object().name == "MiniMapElement"; }

}  // namespace

void CameraWallDetector::Describe(Schema<CameraWallDetector>& schema) {
  schema.Field<&CameraWallDetector::transparentMaterial>("transparentMaterial");
}

void CameraWallDetector::SetWork(bool value) {
  // A setting that was never stored counts as 1, which is on.
  const bool on = value && Preferences::GetInt(kSetting, 1) == 1;
  object().SetActive(on);
  // The looks are given back here, without waiting for the colliders to leave.
  if (!on) RemoveAllObjTransparents();
}

void CameraWallDetector::OnTriggerEnter(Collider& other) { ApplyObjTransparent(other.object()); }

void CameraWallDetector::OnTriggerExit(Collider& other) { RemoveObjTransparent(other.object()); }

void CameraWallDetector::ApplyObjTransparent(Object& target) {
  CameraWallDetectorObject record{.targetObj = target};
  for (const Ref<MeshView> view : target.AllInChildren<MeshView>()) {
    // Saved for every model, even one that keeps its look, because PutBack matches materials to
    // models by index. It must be read before the swap on the next line.
    record.sourceMaterials.push_back(OwnMaterial(*view));
    if (!KeepsItsLook(*view)) view->material = transparentMaterial;
  }
  transparentObjs.push_back(std::move(record));
}

void CameraWallDetector::RemoveObjTransparent(Object& target) {
  // One record for each of its colliders that came in: it stays see-through while another one touches.
  const auto entry =
      std::ranges::find(transparentObjs, Ref<Object>(target), &CameraWallDetectorObject::targetObj);
  if (entry == transparentObjs.end()) return;
  const CameraWallDetectorObject record = std::move(*entry);
  // The record leaves the list before PutBack runs; otherwise Covered would find it there and
  // nothing would be restored.
  transparentObjs.erase(entry);
  PutBack(record);
}

void CameraWallDetector::RemoveAllObjTransparents() {
  // Emptying the list first matters for the same reason: no record may still cover the models.
  for (const CameraWallDetectorObject& record : std::exchange(transparentObjs, {})) PutBack(record);
}

bool CameraWallDetector::Covered(const MeshView& view) const {
  return std::ranges::any_of(transparentObjs, [&](const CameraWallDetectorObject& record) {
    return record.targetObj && view.object().IsWithin(*record.targetObj);
  });
}

// Say a brick wall enters with two colliders. The first record saves brick; the second finds the
// wall transparent already and copies brick from the first. Whichever record goes last can then
// restore it.
Asset<Material> CameraWallDetector::OwnMaterial(const MeshView& view) const {
  if (view.material != transparentMaterial) return view.material;
  // The record that made it see-through knows what it was.
  for (const auto& [target, materials] : transparentObjs) {
    if (!target || !view.object().IsWithin(*target)) continue;
    const auto views = target->AllInChildren<MeshView>();
    const auto place = std::ranges::find_if(views, [&](Ref<MeshView> each) { return each == &view; });
    const auto index = static_cast<size_t>(place - views.begin());
    // A model added since the record was made can lie past its end, so the search goes on to the
    // next record.
    if (index < materials.size()) return materials[index];
  }
  return view.material;
}

void CameraWallDetector::PutBack(const CameraWallDetectorObject& record) const {
  if (!record.targetObj) return;
  const auto views = record.targetObj->AllInChildren<MeshView>();
  // The object may have gained or lost models since, so only indices that both lists have are
  // used.
  for (size_t index = 0; index < std::min(views.size(), record.sourceMaterials.size()); ++index) {
    MeshView& view = *views[index];
    // A model that was given another look meanwhile, such as a cut wall, keeps that one.
    if (KeepsItsLook(view) || view.material != transparentMaterial || Covered(view)) continue;
    view.material = record.sourceMaterials[index];
  }
}

}  // namespace vt
