#pragma once

#include <list>
#include <optional>

#include "runtime/audio/audio.h"
#include "runtime/audio/sound.h"
#include "runtime/scene/component.h"

namespace vt {

/// Plays a clip, and any number of one-shots over it, flat or from its object's place.
///
/// It keeps time by the world's real-time clock, whether or not anything is heard, so a pause of the game
/// does not stop it. Disabling it does.
class SoundSource : public Component {
public:
  static void Describe(Schema<SoundSource>& schema);

  /// Starts `clip` from its beginning.
  void Play();
  void PlayOneShot(Sound sound);
  /// Ends the clip and the one-shots.
  void Stop();
  void Pause();
  void Resume();
  /// Whether the clip or a one-shot is under way; a paused source is not playing.
  bool IsPlaying() const;

  Sound clip;
  SoundGroup group = SoundGroup::Sound;
  float volume = 1;  ///< From 0 to 1.
  float pitch = 1;
  float range = 25;  ///< Metres at which a spatial sound has faded to nothing.
  bool spatial = false;
  bool loop = false;
  bool lowPass = false;
  bool playOnEnable = false;

private:
  struct Playback {
    Sound sound;
    bool oneShot;
    double clock;                         ///< The real time up to which it has been advanced.
    double position = 0;                  ///< Seconds into the sound.
    std::optional<SoundChannel> channel;  ///< Only while it can be heard.
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnLateFrame() override { Update(); }

  void Begin(Sound sound, bool oneShot);
  void Update();
  void UpdateChannels();
  bool Loops(const Playback& playback) const { return loop && !playback.oneShot; }

  std::list<Playback> _playbacks;
  bool _paused = false;
};

}  // namespace vt
