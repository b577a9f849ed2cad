#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

namespace vt {

class Sound;

/// How a sound is to come out of the speakers just now.
struct SoundMix {
  float gain = 1;
  float pitch = 1;
  float pan = 0;  ///< From -1, far left, to 1.
  bool loop = false;
  bool lowPass = false;
};

/// The sound card, or memory standing in for it. Only one can be open.
class SoundDevice {
public:
  static constexpr int kLoopbackRate = 44100;

  /// Null when there is no such device.
  static std::shared_ptr<SoundDevice> OpenSpeakers();
  static std::shared_ptr<SoundDevice> OpenLoopback();
  ~SoundDevice();

  /// Loopback only: mixes the next samples, left and right by turns.
  void Render(std::span<float> samples);

private:
  friend class SoundChannel;
  struct Handles;

  explicit SoundDevice(std::unique_ptr<Handles> handles);
  static std::shared_ptr<SoundDevice> Start(std::unique_ptr<Handles> handles, const int* settings);

  unsigned Buffer(const Sound& sound);
  void DropIdleLongSounds();
  unsigned TakeSource();

  std::unique_ptr<Handles> _handles;
  std::unordered_map<std::string, unsigned> _buffers;
  std::deque<unsigned> _spareSources;  ///< Oldest first; the latest may still be running, muted.
  unsigned _lowPass = 0;
};

/// One sound coming out of a device for as long as this object lives. It may outlive the device.
class SoundChannel {
public:
  SoundChannel(const std::shared_ptr<SoundDevice>& device, const Sound& sound, float startSeconds,
               const SoundMix& mix);
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;
  ~SoundChannel();

  void Set(const SoundMix& mix);

private:
  std::weak_ptr<SoundDevice> _device;
  unsigned _source;  ///< 0 when the device had none left.
};

}  // namespace vt
