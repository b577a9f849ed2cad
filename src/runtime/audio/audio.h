#pragma once

#include <array>
#include <memory>
#include <vector>

#include "runtime/audio/sound_device.h"
#include "runtime/core/math.h"
#include "runtime/scene/system.h"

namespace vt {

/// The mixer's groups, each with a volume of its own.
enum class SoundGroup { Music, Sound, Voice };

/// The mixer, the listener and the device. Until a device is opened everything plays on in silence.
class Audio : public SystemOf<Audio> {
public:
  /// At this level and below a group is off.
  static constexpr float kSilentDecibels = -80;

  /// Opens the sound card, if there is one.
  void OpenDevice();
  /// Plays into memory instead, to be fetched with `Render`.
  void OpenLoopback();
  /// The next stretch of the loopback's sound, left and right by turns.
  std::vector<float> Render(float seconds);
  /// Null while there is none.
  const std::shared_ptr<SoundDevice>& device() const { return _device; }

  /// 0 is as authored.
  void SetGroupDecibels(SoundGroup group, float decibels) { _decibels[static_cast<int>(group)] = decibels; }
  float GroupDecibels(SoundGroup group) const { return _decibels[static_cast<int>(group)]; }
  /// What the group's volume and the listener's leave of a sound.
  float Gain(SoundGroup group) const;

  /// Fades and pans a sound that comes from a point and carries `range` metres.
  ///
  /// The listener faces as the main camera does, but stands at the spot of the floor that it looks at:
  /// heard from the camera itself, high above, everything in view would be about equally far away.
  static void Locate(SoundMix& mix, Vec3 point, float range);

  float listenerVolume = 1;

private:
  std::shared_ptr<SoundDevice> _device;
  std::array<float, 3> _decibels{};
};

}  // namespace vt
