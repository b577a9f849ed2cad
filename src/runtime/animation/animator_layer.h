#pragma once

#include "runtime/animation/controller.h"
#include "runtime/animation/pose.h"

namespace vt {

/// One layer of an `Animator`: its state, how far that has played, and the fade from what came before.
class AnimatorLayer {
public:
  /// Null empties the layer. The state's clips must have been bound. `point` is where its blend begins.
  void Enter(const Controller::State* state, Vec2 point, float fade);
  /// Fades to another controller's version of the state, without starting over.
  void Replace(const Controller::State& state);
  /// Moves on, easing its blend towards `point`.
  void Advance(float seconds, Vec2 point, Pose& pose, std::vector<const ClipEvent*>& passed);
  /// Writes the fields that are not blended, from the clip with the largest share.
  void ShowFields(Pose& pose);

  const Controller::State* state() const { return _state; }
  const Pose::Mixes& mixes() const { return _mixes; }
  /// Empty, or past the end of a clip that does not loop.
  bool finished() const { return !_state || _progress >= 1; }
  /// Nothing more will change until another state is entered.
  bool settled() const { return finished() && _fadeLeft <= 0; }

private:
  void BeginFade(float seconds);
  void UpdateShares(float seconds, Vec2 point);
  void Play(float seconds, Pose& pose, std::vector<const ClipEvent*>& passed);
  void Fade(float seconds);

  const Controller::State* _state = nullptr;
  const Clip* _leader = nullptr;
  float _progress = 0;  ///< From 0 to 1 and shared by all motions, which keeps their feet in step.
  size_t _turn = 0;
  Vec2 _point{0};
  std::vector<float> _shares;

  Pose::Mixes _mixes;
  /// A fade starts from a still of the layer, so that it can be interrupted at any moment without a jump.
  Pose::Mixes _still;
  float _fadeLength = 0;
  float _fadeLeft = 0;
};

}  // namespace vt
