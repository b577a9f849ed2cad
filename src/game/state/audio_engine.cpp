/*
 * Runs three separate channels of sound. Music has one source, and PlayMusic and StopMusic mostly
 * set flags and a target volume that OnFrame then works towards. One-shot sounds go to the first
 * idle player of the pool. Voice lines have their own source and start a routine that filters the
 * music meanwhile.
 */
#include "game/state/audio_engine.h"

#include "game/state/audio_sound_player.h"
#include "runtime/audio/sound_source.h"
#include "runtime/device/preferences.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kFadeSpeed = 0.5f;  // Volume a second.
// Seconds by which the muffling outlasts the voice line.
constexpr float kVoiceMargin = 0.1f;
// Holds the index of the track to give next, not of the one given last.
constexpr char kArenaTrackKey[] = "target_arena_music";

}  // namespace

void AudioEngine::Describe(Schema<AudioEngine>& schema) {
  schema.Field<&AudioEngine::musicSource>("musicSource").Field<&AudioEngine::voiceSource>("voiceSource");
  schema.Field<&AudioEngine::soundSourcesPool>("soundSourcesPool");
  schema.Field<&AudioEngine::musicBD>("musicBD").Field<&AudioEngine::musicArenaBD>("musicArenaBD");
  schema.Field<&AudioEngine::soundsBD>("soundsBD").Field<&AudioEngine::voicesContent>("voicesContent");
  schema.Method<&AudioEngine::PlayMusic>("PlayMusic").Method<&AudioEngine::PauseMusic>("PauseMusic");
  schema.Method<&AudioEngine::StopMusic>("StopMusic").Method<&AudioEngine::PlayVoice>("PlayVoice");
  schema.Method<&AudioEngine::PlayUI>("PlayUI");
}

void AudioEngine::PlayMusic(Sound clip, bool immidiate, bool loop, float musicVolume) {
  SoundSource& music = *musicSource;
  const bool underWay = music.IsPlaying() && music.clip == clip;
  // The volume, loop and fade arguments are ignored in this case; the track goes on as it was.
  if (underWay && !_fadeProcessOUT) return;

  _targetMusicVolume = musicVolume;
  _fadeProcessIN = !immidiate;
  _fadeProcessOUT = false;
  // A track caught while fading out climbs from where it is: at 0.3 with a target of 0.8 it starts
  // from 0.3. Any other track starts from 0.
  const float fadeStart = underWay ? std::min(music.volume, musicVolume) : 0;
  music.volume = immidiate ? musicVolume : fadeStart;
  music.clip = clip;
  music.loop = loop;
  if (!underWay) music.Play();
}

void AudioEngine::PauseMusic(bool setPause) {
  if (setPause)
    musicSource->Pause();
  else
    musicSource->Resume();
}

void AudioEngine::StopMusic(bool immidiate) {
  if (!musicSource->IsPlaying()) return;
  _fadeProcessIN = false;
  // In a gradual stop the source plays on until OnFrame has brought it to zero. The fade-in flag
  // is cleared above so that the two fades do not work against each other.
  _fadeProcessOUT = !immidiate;
  if (immidiate) musicSource->Stop();
}

Sound AudioEngine::GetMusicForArena() {
  const std::vector<AudioEngineClip>& tracks = musicArenaBD->clips;
  const int count = static_cast<int>(tracks.size());
  if (count == 0) return {};
  int index = Preferences::GetInt(kArenaTrackKey, 0);
  // The stored index outlives a launch, so it may no longer fit a list that has become shorter.
  if (index < 0 || index >= count) index = 0;
  // Wraps at the end: with 3 tracks, index 2 is played now and 0 is stored.
  Preferences::SetInt(kArenaTrackKey, (index + 1) % count);
  return tracks[index].clip;
}

void AudioEngine::PlaySound(Sound clip, bool withPitch, float volume) {
  if (const auto player = GetFreeSoundPlayer()) player->PlaySound(clip, withPitch, volume);
}

void AudioEngine::PlaySound(std::string_view clipIdent, bool withPitch, float volume) {
  // The ident is looked up only once a player is free, so an unknown one is not logged while the
  // pool is busy.
  if (const auto player = GetFreeSoundPlayer())
    player->PlaySound(soundsBD->GetClip(clipIdent), withPitch, volume);
}

void AudioEngine::PlaySound3D(Sound clip, Vec3 position, bool withPitch, float volume) {
  if (const auto player = GetFreeSoundPlayer()) player->PlaySound3D(clip, position, withPitch, volume);
}

Ref<AudioSoundPlayer> AudioEngine::GetFreeSoundPlayer() const {
  for (const Ref<AudioSoundPlayer>& player : soundSourcesPool) {
    if (!player->IsPlaying()) return player;
  }
  return {};
}

void AudioEngine::PlayVoice(Sound clip) {
  voiceSource->PlayOneShot(clip);
  MuffleMusic(clip.Length() + kVoiceMargin);
}

void AudioEngine::StopVoice() { voiceSource->Stop(); }

void AudioEngine::OnFrame() {
  SoundSource& music = *musicSource;
  // At 0.5 a second, a fade between 0 and 1 takes two seconds.
  const float step = kFadeSpeed * Time::Delta();
  if (_fadeProcessIN) {
    music.volume = std::min(music.volume + step, _targetMusicVolume);
    _fadeProcessIN = music.volume < _targetMusicVolume;
  }
  if (_fadeProcessOUT) {
    music.volume = std::max(music.volume - step, 0.0f);
    // The source is stopped only in the frame in which the volume reaches zero.
    if (music.volume > 0) return;
    music.Stop();
    music.clip = {};
    _fadeProcessOUT = false;
  }
}

Routine AudioEngine::MuffleMusic(float seconds) {
  musicSource->lowPass = true;
  co_await Seconds(seconds);
  musicSource->lowPass = false;
}

}  // namespace vt
