/*
 * Keeps a list of sounds under way and moves each one on by real time scaled by pitch. Play and
 * PlayOneShot both go through Begin, which adds an entry and resumes the source. Update then
 * advances the positions, drops what has ended and hands the mix to the channels. Positions move
 * even without a channel, so a sound that becomes audible again joins in where it would have been.
 */
#include "runtime/audio/sound_source.h"

#include <algorithm>
#include <cmath>

#include "runtime/scene/scene.h"

namespace vt {
namespace {

constexpr float kLowestPitch = 0.05f;

}  // namespace

void SoundSource::Describe(Schema<SoundSource>& schema) {
  schema.Field<&SoundSource::clip>("clip").Field<&SoundSource::group>("group");
  schema.Field<&SoundSource::volume>("volume").Field<&SoundSource::pitch>("pitch");
  schema.Field<&SoundSource::spatial>("spatial").Field<&SoundSource::range>("range");
  schema.Field<&SoundSource::loop>("loop").Field<&SoundSource::lowPass>("lowPass");
  schema.Field<&SoundSource::playOnEnable>("playOnEnable");
  schema.Method<&SoundSource::Play>("Play").Method<&SoundSource::PlayOneShot>("PlayOneShot");
  schema.Method<&SoundSource::Stop>("Stop").Method<&SoundSource::IsPlaying>("IsPlaying");
}

void SoundSource::Play() {
  // Only the earlier clip is dropped; one-shots play on over the new start.
  _playbacks.remove_if([](const Playback& playback) { return !playback.oneShot; });
  Begin(clip, false);
}

void SoundSource::PlayOneShot(Sound sound) { Begin(sound, true); }

void SoundSource::Stop() { _playbacks.clear(); }

void SoundSource::Pause() {
  // The time so far must be counted at the old speed before the flag changes, or the stretch since
  // the last update would be lost.
  Update();
  _paused = true;
  UpdateChannels();
}

void SoundSource::Resume() {
  Update();
  _paused = false;
  UpdateChannels();
}

bool SoundSource::IsPlaying() const { return !_paused && !_playbacks.empty(); }

void SoundSource::OnEnable() {
  if (playOnEnable) Play();
}

void SoundSource::Begin(Sound sound, bool oneShot) {
  if (!sound || !enabled() || !object().activeInScene()) return;
  _playbacks.emplace_back(sound, oneShot, Time::RealNow());
  // Starting any sound lifts a pause for the whole source.
  Resume();
}

void SoundSource::Update() {
  const float speed = _paused ? 0 : std::max(pitch, kLowestPitch);
  for (Playback& playback : _playbacks) {
    playback.position += speed * (Time::RealNow() - playback.clock);
    playback.clock = Time::RealNow();
    // At 2.5 s a looping sound of 2 s goes back to 0.5 s, so the removal below does not take it.
    if (Loops(playback)) playback.position = std::fmod(playback.position, playback.sound.Length());
  }
  _playbacks.remove_if([](const Playback& playback) { return playback.position >= playback.sound.Length(); });
  UpdateChannels();
}

void SoundSource::UpdateChannels() {
  if (_playbacks.empty()) return;
  const Audio& audio = Audio::Get();
  if (!audio.device()) return;

  SoundMix mix{.gain = _paused ? 0 : std::clamp(volume, 0.0f, 1.0f) * audio.Gain(group),
               .pitch = std::max(pitch, kLowestPitch),
               .lowPass = lowPass};
  if (spatial) Audio::Locate(mix, object().position(), range);

  // What cannot be heard gives its channel back, so a floor full of distant machines uses none.
  for (Playback& playback : _playbacks) {
    mix.loop = Loops(playback);
    if (mix.gain <= 0)
      playback.channel.reset();
    else if (playback.channel)
      playback.channel->Set(mix);
    else
      playback.channel.emplace(audio.device(), playback.sound, static_cast<float>(playback.position), mix);
  }
}

}  // namespace vt
