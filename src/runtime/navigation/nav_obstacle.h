#pragma once

#include "runtime/physics/volume.h"
#include "runtime/scene/component.h"

namespace vt {

/// A box that agents cannot enter while it is running, and that nothing else notices: a closed door,
/// steady steam, someone standing. A solid collider on a blocking layer does the same without one.
class NavObstacle : public Component {
public:
  static void Describe(Schema<NavObstacle>& schema);

  Vec3 center() const { return _center; }
  void SetCenter(Vec3 center);
  Vec3 size() const { return _size; }
  void SetSize(Vec3 size);

  Volume InWorld() const;

private:
  void OnEnable() override { OnMoved(); }
  void OnDisable() override;
  void OnMoved() override;

  Vec3 _center{0};
  Vec3 _size{1};
};

}  // namespace vt
