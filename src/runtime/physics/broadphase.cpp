#include "runtime/physics/broadphase.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <bit>

namespace vt {
namespace {

/// A leaf that has moved gets this much room, so that its next few moves leave the tree alone.
constexpr float kMoverSlack = 0.3f;
/// A floor's pieces arrive row by row, which makes a lopsided tree; it is rebuilt after so many arrivals.
constexpr int kArrivalsBeforeRebuild = 64;
constexpr int kLeavesBuiltBottomUp = 4;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }

/// A tree corrupts itself on a box whose volume overflows or is no number, and a mistyped scale makes one.
Vec3 WithinReach(Vec3 corner) {
  constexpr float kReach = 1e6f;
  for (int axis = 0; axis < 3; ++axis) corner[axis] = std::fmin(std::fmax(corner[axis], -kReach), kReach);
  return corner;
}

btDbvtVolume ToBullet(const Extent& extent) {
  return btDbvtVolume::FromMM(ToBullet(WithinReach(extent.min)), ToBullet(WithinReach(extent.max)));
}

}  // namespace

struct Broadphase::Trees {
  struct Gatherer : btDbvt::ICollide {
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Collider*>(leaf->data)); }
    std::vector<Collider*> found;
  };

  template <class Search>
  const std::vector<Collider*>& Gather(LayerMask layers, Search search) {
    gatherer.found.clear();
    for (; layers != 0; layers &= layers - 1) {
      const int layer = std::countr_zero(layers);
      btDbvt& tree = ofLayer[layer];
      if (tree.empty()) continue;
      if (arrivals[layer] > std::max(kArrivalsBeforeRebuild, tree.m_leaves / 2)) {
        tree.optimizeTopDown(kLeavesBuiltBottomUp);
        arrivals[layer] = 0;
      }
      search(tree);
    }
    return gatherer.found;
  }

  std::array<btDbvt, kLayerCount> ofLayer;
  std::array<int, kLayerCount> arrivals{};
  btNodeStack stack;
  Gatherer gatherer;
};

Broadphase::Broadphase() : _trees(std::make_unique<Trees>()) {}
Broadphase::~Broadphase() = default;

void Broadphase::Place(Leaf& leaf, Collider& collider, int layer, const Extent& extent) {
  btDbvtVolume volume = ToBullet(extent);
  if (leaf.node && leaf.layer == layer) {
    _trees->ofLayer[layer].update(leaf.node, volume, kMoverSlack);
    return;
  }
  Remove(leaf);
  leaf = {_trees->ofLayer[layer].insert(volume, &collider), layer};
  ++_trees->arrivals[layer];
}

void Broadphase::Remove(Leaf& leaf) {
  if (leaf.node) _trees->ofLayer[leaf.layer].remove(leaf.node);
  leaf.node = nullptr;
}

const std::vector<Collider*>& Broadphase::Within(const Extent& extent, LayerMask layers) {
  const btDbvtVolume volume = ToBullet(extent);
  return _trees->Gather(layers, [&](const btDbvt& tree) {
    tree.collideTVNoStackAlloc(tree.m_root, volume, _trees->stack, _trees->gatherer);
  });
}

const std::vector<Collider*>& Broadphase::Along(Vec3 origin, Vec3 direction, float length, float thickness,
                                                LayerMask layers) {
  btVector3 inverse(0, 0, 0);
  unsigned signs[3];
  for (int axis = 0; axis < 3; ++axis) {
    inverse[axis] = direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / direction[axis];
    signs[axis] = inverse[axis] < 0;
  }
  // Without some thickness, a ray down the seam of two floor tiles would slip between them.
  constexpr float kLeastThickness = 1e-3f;
  const btVector3 reach = ToBullet(Vec3(thickness + kLeastThickness));
  return _trees->Gather(layers, [&](const btDbvt& tree) {
    tree.rayTestInternal(tree.m_root, ToBullet(origin), ToBullet(origin + direction * length), inverse, signs,
                         length, -reach, reach, _trees->stack, _trees->gatherer);
  });
}

}  // namespace vt
