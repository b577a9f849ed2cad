/*
 * Turns a controller state into weighted sums for the pose's channels. Advance clears the mixes,
 * works out the motions' shares, plays them at one common progress, then fades from a still of the
 * earlier mixes. Enter and Replace take that still and choose the state, which shows from the next
 * Advance on. ShowFields comes after Advance, which picks the leader that it reads.
 */
#include "runtime/animation/animator_layer.h"

#include <algorithm>

namespace vt {
namespace {

/// A blend covers all but e^-3 of a jump in its parameters within its state's fade.
constexpr float kBlendEasing = 3;
constexpr float kLeastShare = 0.002f;

}  // namespace

void AnimatorLayer::Enter(const Controller::State* state, Vec2 point, float fade) {
  // The turn is counted per layer, not per state, so all states whose motions take turns move it
  // on.
  if (state && state->blend.empty() && state->motions.size() > 1) ++_turn;
  _state = state;
  _leader = nullptr;
  _progress = 0;
  _point = point;
  BeginFade(fade);
}

void AnimatorLayer::Replace(const Controller::State& state) {
  _state = &state;
  BeginFade(state.fade);
}

void AnimatorLayer::BeginFade(float seconds) {
  _still = _mixes;
  _fadeLength = _fadeLeft = seconds;
}

void AnimatorLayer::Advance(float seconds, Vec2 point, Pose& pose, std::vector<const ClipEvent*>& passed) {
  _mixes.assign(_state || _fadeLeft > 0 ? pose.channelCount() : 0, {});
  if (_state) {
    UpdateShares(seconds, point);
    Play(seconds, pose, passed);
  }
  if (_fadeLeft > 0) Fade(seconds);
}

void AnimatorLayer::UpdateShares(float seconds, Vec2 point) {
  if (_state->blend.empty()) {
    _shares.assign(_state->motions.size(), 0);
    _shares[_turn % _shares.size()] = 1;
    return;
  }
  // The easing does not depend on the frame rate. With a fade of 0.15, a step of 0.05 covers 1 -
  // e^-1, about 63% of the way.
  _point = Lerp(_point, point, _state->fade > 0 ? 1 - std::exp(-kBlendEasing * seconds / _state->fade) : 1);
  _state->Blend(_point, _shares);
}

void AnimatorLayer::Play(float seconds, Pose& pose, std::vector<const ClipEvent*>& passed) {
  const auto& motions = _state->motions;
  const bool wasFinished = finished();
  const Clip& leader = *motions[std::ranges::max_element(_shares) - _shares.begin()].clip;
  // The step that reaches the end keeps its leader, so the last fields are still shown; from the
  // next step on they are left alone.
  if (wasFinished)
    _leader = nullptr;
  else if (std::exchange(_leader, &leader) != &leader)
    pose.Rewind(leader);

  float rate = 0;
  // Laps per second, weighted by share: half of a 1 s clip and half of a 0.5 s clip give 0.5 + 1 =
  // 1.5.
  for (size_t i = 0; i < motions.size(); ++i) rate += _shares[i] * motions[i].speed / motions[i].clip->length;
  const float reached = _progress + rate * seconds;
  if (!wasFinished) leader.CollectEvents(_progress * leader.length, reached * leader.length, passed);
  _progress = leader.loop ? glm::fract(reached) : std::min(reached, 1.0f);

  for (size_t i = 0; i < motions.size(); ++i) {
    const Clip& clip = *motions[i].clip;
    if (_shares[i] > kLeastShare) pose.AddTo(_mixes, clip, _progress * clip.length, _shares[i]);
  }
}

void AnimatorLayer::Fade(float seconds) {
  _fadeLeft -= seconds;
  const float old = glm::smoothstep(0.0f, _fadeLength, _fadeLeft);
  // Clips bound since the still was taken may have added channels.
  _still.resize(_mixes.size());
  for (size_t i = 0; i < _mixes.size(); ++i) {
    _mixes[i] = {Lerp(_mixes[i].sum, _still[i].sum, old), Lerp(_mixes[i].share, _still[i].share, old)};
  }
}

void AnimatorLayer::ShowFields(Pose& pose) {
  if (_leader) pose.ShowFields(*_leader, _progress * _leader->length);
}

}  // namespace vt
