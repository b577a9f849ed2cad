#pragma once

#include "runtime/audio/sound.h"
#include "runtime/core/math.h"
#include "runtime/scene/component.h"

namespace vt {

class SoundSource;

/// One of the audio engine's pooled players. Its object is active only while it plays.
class AudioSoundPlayer : public Component {
public:
  static void Describe(Schema<AudioSoundPlayer>& schema);

  void PlaySound(Sound clip, bool withPitch, float volume);
  void PlaySound3D(Sound clip, Vec3 position, bool withPitch, float volume);
  /// Varies the pitch a little, so that a sound heard often does not tire.
  void SetPitch();
  bool IsPlaying() const { return _isPlaying; }

  Ref<SoundSource> source;

private:
  void OnFrame() override;
  void Play(Sound clip, bool withPitch, float volume, bool spatial);

  bool _isPlaying = false;
  float _timerToDisable = 0;
};

}  // namespace vt
