#pragma once

#include <vector>

#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace vt {

struct DrawQueue;
struct Occluder;

/// A component that cameras see. While it runs, the `RenderScene` knows where it is.
class Visual : public Component {
public:
  /// A sphere in the world.
  struct Reach {
    Vec3 center;
    float radius;
  };

  virtual Reach WorldReach() const = 0;
  virtual void Submit(DrawQueue& queue) const = 0;
  virtual bool CastsShadows() const { return false; }
  virtual void AddOccluders(std::vector<Occluder>& /*occluders*/) const {}

protected:
  void OnEnable() override { ReachChanged(); }
  void OnDisable() override;
  void OnMoved() override { ReachChanged(); }

  void ReachChanged();
  /// Takes a sphere from the object's space to the world.
  Reach ToWorld(Vec3 center, float radius) const;

private:
  friend class RenderScene;

  int _staleIndex = -1;  ///< Its place among those waiting to be filed anew.
};

}  // namespace vt
