#pragma once

#include <vector>

#include "runtime/physics/layer_table.h"
#include "runtime/scene/component.h"

namespace vt {

/// A trigger that collects whoever comes near, and a few times a second picks the nearest one in sight.
/// Each kind keeps the list of those near under a name of its own.
///
/// Nobody is listed twice, and one whose collider is switched off (dead, or hidden) is dropped.
class SightDetectorBase : public Component {
public:
  static void Describe(Schema<SightDetectorBase>& schema);

  /// Takes one off the list; with the last one gone, nothing is in sight.
  void Forget(const Object& other);
  /// Looks now, without waiting for the next check.
  void Check();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  float delayTimer = 0.2f;    ///< Seconds between checks.
  float detectHeight = 0.7f;  ///< Of the eyes above the looker's feet.

protected:
  /// One is in sight when the first thing on `mask` in its direction carries `tag`.
  SightDetectorBase(LayerMask mask, std::string_view tag) : _mask(mask), _tag(tag) {}

  /// Those in range, nearest first as of the last check.
  virtual std::vector<Ref<Collider>>& Nearby() = 0;
  /// Whose eyes it is.
  virtual const Object& Looker() const = 0;
  /// One of these two follows every check.
  virtual void OnSighted(Object& nearest) = 0;
  virtual void OnNothingInSight() = 0;

private:
  void OnFrame() override;
  void OnDisable() override;

  bool Sees(const Object& other) const;

  LayerMask _mask;
  std::string_view _tag;
  float _checkDelayTimer = 0.2f;
};

/// A sight detector that keeps its list itself: the hero's and the buildings'.
class SightDetector : public SightDetectorBase {
public:
  /// Those in range, nearest first as of the last check.
  const std::vector<Ref<Collider>>& nearby() const { return _nearby; }

protected:
  using SightDetectorBase::SightDetectorBase;

private:
  std::vector<Ref<Collider>>& Nearby() override { return _nearby; }

  std::vector<Ref<Collider>> _nearby;
};

}  // namespace vt
