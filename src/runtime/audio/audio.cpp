/*
 * Owns the sound device and works out how loud, and from which side, a sound is heard. `Gain`
 * gives the level of a group, and `Locate` then scales a mix's gain and sets its pan from the main
 * camera's view.
 */
#include "runtime/audio/audio.h"

#include <cmath>

#include "runtime/render/camera.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kFullVolumeShare = 0.15f;  // Of a sound's range.
constexpr float kCentreWidth = 6;          // Metres; keeps a sound at the hero's elbow out of one ear.
constexpr float kShallowestGaze = 0.6f;    // A camera that looks less steeply down hears from close by.

}  // namespace

void Audio::OpenDevice() {
  // Closed first, because a device's destructor clears the current context and would otherwise
  // clear the new one's.
  _device.reset();
  _device = SoundDevice::OpenSpeakers();
  if (!_device) Log::Warning("There is no sound device; the game runs silent.");
}

void Audio::OpenLoopback() {
  _device.reset();
  _device = SoundDevice::OpenLoopback();
  if (!_device) Fail("the loopback sound device cannot be opened");
}

std::vector<float> Audio::Render(float seconds) {
  // Two floats a frame: half a second is 22050 frames, or 44100 floats. They stay 0 without a
  // device.
  std::vector<float> samples(2 * std::lround(seconds * SoundDevice::kLoopbackRate));
  if (_device) _device->Render(samples);
  return samples;
}

float Audio::Gain(SoundGroup group) const {
  const float decibels = GroupDecibels(group);
  return decibels > kSilentDecibels ? listenerVolume * std::pow(10.0f, decibels / 20) : 0;
}

void Audio::Locate(SoundMix& mix, Vec3 point, float range) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Object& eye = camera->object();
  // The way along the gaze down to y = 0: from 10 up with a slope of 0.8 it is 12.5. The least
  // slope also keeps a level gaze from dividing by 0.
  const float reach = std::max(eye.position().y, 0.0f) / std::max(-eye.forward().y, kShallowestGaze);
  const Vec3 offset = point - (eye.position() + eye.forward() * reach);

  const float distance = glm::length(offset);
  // With a range of 20, full volume lasts to 3; at 10 the nearness is 0.59, and its square leaves
  // 0.35 of the gain. A range of 0 is silent and never divides.
  const float nearness =
      distance < range ? std::min((1 - distance / range) / (1 - kFullVolumeShare), 1.0f) : 0;
  mix.gain *= nearness * nearness;
  mix.pan = glm::dot(offset, eye.right()) / std::hypot(distance, kCentreWidth);
}

}  // namespace vt
