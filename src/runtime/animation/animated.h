#pragma once

#include <vector>

#include "runtime/animation/pose.h"
#include "runtime/scene/component.h"

namespace vt {

/// A component that plays clips, after the frame's logic and before its late half.
///
/// While it is disabled or hidden its clips stand still.
class Animated : public Component {
public:
  static void Describe(Schema<Animated>& schema);

  /// Every clip that content has given it.
  virtual std::vector<const Clip*> Clips() const = 0;

  bool realTime = false;  ///< Plays on while the game is paused, as the interface must.
  float speed = 1;

protected:
  using Events = std::vector<const ClipEvent*>;

  void OnEnable() override;

  Pose _pose;

private:
  friend class AnimationSystem;

  /// Moves on and shows the result. The events passed are sent afterwards, so that their receivers are free
  /// to start other clips.
  virtual void Advance(float seconds, Events& passed) = 0;

  bool _listed = false;
};

}  // namespace vt
