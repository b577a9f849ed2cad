#pragma once

#include <optional>
#include <vector>

#include "runtime/physics/broadphase.h"
#include "runtime/scene/component.h"

namespace vt {

/// A shape that rays and overlaps find. When a trigger and another collider on layers that meet begin or
/// cease to overlap, every component on both objects gets `OnTriggerEnter` or `OnTriggerExit`.
/// Switching a collider on into an overlap is an entry; switching it off is no exit.
class Collider : public Component {
public:
  static void Describe(Schema<Collider>& schema);

  Vec3 center() const { return _center; }
  void SetCenter(Vec3 center) { Reshape(_center, center); }
  bool trigger() const { return _trigger; }
  void SetTrigger(bool trigger) { Reshape(_trigger, trigger); }

  /// Short for comparing the tag of its object.
  bool HasTag(std::string_view tag) const;
  /// From now on these two never notice each other.
  void Ignore(Collider& other);

  virtual Volume InWorld() const = 0;

protected:
  template <class T>
  void Reshape(T& measure, T value) {
    measure = value;
    if (running()) OnMoved();
  }

private:
  friend class CollisionSpace;
  friend class TriggerTracker;

  /// What is kept about a collider from its being switched on to its being switched off.
  struct Presence {
    uint64_t serial = 0;  ///< Counts the switchings-on of the world, and orders notices.
    Broadphase::Leaf leaf;
    Volume volume;
    bool solid = false;
    bool stale = false;              ///< The three above wait to be brought up to date.
    bool stirred = false;            ///< Its overlaps wait to be looked at.
    std::optional<Vec3> lastCenter;  ///< Where a sweep begins.
    std::vector<Collider*> touching;
  };

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnMoved() override;

  Vec3 _center{0};
  bool _trigger = false;
  std::vector<Ref<Collider>> _ignored;
  Presence _presence;
};

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
  static void Describe(Schema<BoxCollider>& schema);

  Vec3 size() const { return _size; }
  void SetSize(Vec3 size) { Reshape(_size, size); }
  Volume InWorld() const override;

private:
  Vec3 _size{1};
};

/// A sphere, which grows with the longest axis of its object.
class SphereCollider : public Collider {
public:
  static void Describe(Schema<SphereCollider>& schema);

  float radius() const { return _radius; }
  void SetRadius(float radius) { Reshape(_radius, radius); }
  Volume InWorld() const override;

private:
  float _radius = 0.5f;
};

/// A capsule along its object's y axis; the height includes both caps.
class CapsuleCollider : public Collider {
public:
  static void Describe(Schema<CapsuleCollider>& schema);

  float radius() const { return _radius; }
  void SetRadius(float radius) { Reshape(_radius, radius); }
  float height() const { return _height; }
  void SetHeight(float height) { Reshape(_height, height); }
  Volume InWorld() const override;

private:
  float _radius = 0.5f;
  float _height = 2;
};

}  // namespace vt
