#pragma once

#include <vector>

#include "game/state/audio_clips.h"
#include "runtime/core/math.h"
#include "runtime/scene/routine.h"

namespace vt {

class AudioSoundPlayer;
class SoundSource;

/// Plays a scene's music, one-shot sounds and voice lines. Given no sound, it plays silence.
class AudioEngine : public Singleton<AudioEngine> {
public:
  static void Describe(Schema<AudioEngine>& schema);

  /// The track that is playing already is left alone, unless it is fading out: then it comes back.
  void PlayMusic(Sound clip, bool immidiate, bool loop, float musicVolume);
  void PauseMusic(bool setPause);
  void StopMusic(bool immidiate);
  /// The arena tracks in turn, carrying on from the last launch.
  Sound GetMusicForArena();

  /// A sound that finds every player busy is dropped.
  void PlaySound(Sound clip, bool withPitch = false, float volume = 1);
  void PlaySound(std::string_view clipIdent, bool withPitch = false, float volume = 1);
  /// What a button is bound to.
  void PlayUI(Sound clip) { PlaySound(clip); }
  void PlaySound3D(Sound clip, Vec3 position, bool withPitch = false, float volume = 1);
  Ref<AudioSoundPlayer> GetFreeSoundPlayer() const;

  /// Muffles the music for as long as the line lasts.
  void PlayVoice(Sound clip);
  void StopVoice();

  Ref<SoundSource> musicSource;
  Ref<SoundSource> voiceSource;
  std::vector<Ref<AudioSoundPlayer>> soundSourcesPool;
  Ref<AudioEngineClips> musicBD;
  Ref<AudioEngineClips> musicArenaBD;
  Ref<AudioEngineClips> soundsBD;
  Ref<Object> voicesContent;  ///< Its children carry the `AudioVoice` lines.

private:
  void OnFrame() override;
  Routine MuffleMusic(float seconds);

  float _targetMusicVolume = 1;
  bool _fadeProcessIN = false;
  bool _fadeProcessOUT = false;
};

}  // namespace vt
