/*
 * Plays one clip at a time and counts as taken for the clip's length plus a margin. Both public
 * ways in lead to Play, which sets up the source and the timer; OnFrame runs the timer down, then
 * frees the player and hides its object.
 */
#include "game/state/audio_sound_player.h"

#include "runtime/audio/sound_source.h"
#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kLowestPitch = 0.92f;
constexpr float kHighestPitch = 1.08f;
// Seconds for which a player stays taken after its clip.
constexpr float kFlatMargin = 0.1f;
constexpr float kSpatialMargin = 0.05f;

}  // namespace

void AudioSoundPlayer::Describe(Schema<AudioSoundPlayer>& schema) {
  schema.Field<&AudioSoundPlayer::source>("source");
}

void AudioSoundPlayer::PlaySound(Sound clip, bool withPitch, float volume) {
  Play(clip, withPitch, volume, false);
}

void AudioSoundPlayer::PlaySound3D(Sound clip, Vec3 position, bool withPitch, float volume) {
  // Moved before playing, so that the sound starts in its place.
  object().SetPosition(position);
  Play(clip, withPitch, volume, true);
}

void AudioSoundPlayer::SetPitch() { source->pitch = Random::Range(kLowestPitch, kHighestPitch); }

void AudioSoundPlayer::OnFrame() {
  _timerToDisable -= Time::RealDelta();
  if (_timerToDisable > 0) return;
  _isPlaying = false;
  object().Hide();
}

void AudioSoundPlayer::Play(Sound clip, bool withPitch, float volume, bool spatial) {
  // An empty clip leaves the player free, so silence takes no place in the pool.
  if (!clip) return;
  // Undoes the pitch that an earlier sound may have left.
  source->pitch = 1;
  if (withPitch) SetPitch();
  source->clip = clip;
  source->volume = volume;
  source->spatial = spatial;
  _timerToDisable = clip.Length() + (spatial ? kSpatialMargin : kFlatMargin);
  object().Show();
  source->Play();
  _isPlaying = true;
}

}  // namespace vt
