#pragma once

#include <memory>
#include <vector>

#include "runtime/physics/layer_table.h"
#include "runtime/physics/volume.h"

struct btDbvtNode;

namespace vt {

class Collider;

/// Finds the colliders that may be near a place or a line. Each layer has its own bounding tree, so a
/// search costs nothing for the layers it leaves out.
class Broadphase {
public:
  /// A collider's place in the trees.
  struct Leaf {
    btDbvtNode* node = nullptr;
    int layer = 0;
  };

  Broadphase();
  ~Broadphase();

  /// Enters the collider, or brings its leaf up to date.
  void Place(Leaf& leaf, Collider& collider, int layer, const Extent& extent);
  void Remove(Leaf& leaf);

  /// The results of both searches last until the next search.
  const std::vector<Collider*>& Within(const Extent& extent, LayerMask layers);
  const std::vector<Collider*>& Along(Vec3 origin, Vec3 direction, float length, float thickness,
                                      LayerMask layers);

private:
  struct Trees;
  std::unique_ptr<Trees> _trees;
};

}  // namespace vt
