/*
 * Plays sounds through OpenAL, on the speakers or into memory. A `SoundChannel` borrows a source
 * from the device, attaches the sound's cached buffer and starts it; when the channel dies, the
 * muted source goes back to the spare list for reuse. Channels hold the device only weakly, so
 * once it is gone their calls do nothing. OpenAL calls act on the current context, which `Start`
 * sets before the device object is made.
 */
#include "runtime/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/audio/sound.h"

namespace vt {
namespace {

constexpr float kWidestPan = 0.5f;  // Radians off the centre; beyond that one speaker falls silent.
constexpr float kMuffledGain = 0.55f;
constexpr float kMuffledTreble = 0.03f;
constexpr ALCint kEffectSends = 0;  // None is used, and each makes every voice larger.
// About six seconds of 16-bit stereo at 44100 Hz.
constexpr size_t kLongSoundBytes = 1 << 20;

bool IsRunning(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device that it belongs
// to.
struct SoundDevice::Handles {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};

  explicit Handles(ALCdevice* opened) : device(opened, alcCloseDevice) {}
};

std::shared_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
  constexpr ALCint kSettings[] = {ALC_MAX_AUXILIARY_SENDS, kEffectSends, 0};
  return Start(std::make_unique<Handles>(alcOpenDevice(nullptr)), kSettings);
}

std::shared_ptr<SoundDevice> SoundDevice::OpenLoopback() {
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate,
                                ALC_MAX_AUXILIARY_SENDS,  kEffectSends,    0};
  return Start(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)), kFormat);
}

std::shared_ptr<SoundDevice> SoundDevice::Start(std::unique_ptr<Handles> handles, const int* settings) {
  // On each early return the handles close whatever had been opened so far.
  if (!handles->device) return nullptr;
  handles->context.reset(alcCreateContext(handles->device.get(), settings));
  if (!handles->context || !alcMakeContextCurrent(handles->context.get())) return nullptr;
  return std::shared_ptr<SoundDevice>(new SoundDevice(std::move(handles)));
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {
  alDistanceModel(AL_NONE);  // Distance is already part of a mix's gain.
  alGenFilters(1, &_lowPass);
  alFilteri(_lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  alFilterf(_lowPass, AL_LOWPASS_GAIN, kMuffledGain);
  alFilterf(_lowPass, AL_LOWPASS_GAINHF, kMuffledTreble);
}

SoundDevice::~SoundDevice() {
  // Sources go before buffers, as OpenAL refuses to delete a buffer that is attached to a source.
  for (ALuint source : _spareSources) alDeleteSources(1, &source);
  for (const auto& [name, buffer] : _buffers) alDeleteBuffers(1, &buffer);
  alDeleteFilters(1, &_lowPass);
  // The context must not be current when the handles destroy it, which happens after this body.
  alcMakeContextCurrent(nullptr);
}

void SoundDevice::Render(std::span<float> samples) {
  // OpenAL counts frames, each a left and a right sample, hence the half.
  alcRenderSamplesSOFT(_handles->device.get(), samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

unsigned SoundDevice::Buffer(const Sound& sound) {
  // Room is made only when a long sound is about to be loaded, not when it is already held.
  if (sound._file->bytes > kLongSoundBytes && !_buffers.contains(sound.Name())) DropIdleLongSounds();
  ALuint& buffer = _buffers[sound.Name()];
  // A name seen for the first time gets the entry 0, which OpenAL never gives to a generated
  // buffer.
  if (buffer == 0) {
    const std::string samples = sound.ReadSamples();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound._file->stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size()), sound._file->sampleRate);
  }
  return buffer;
}

/// Music is most of the sound by weight, and only one or two pieces are heard at a time.
void SoundDevice::DropIdleLongSounds() {
  // A source that has run out still holds its buffer and would block the deletion. Running ones
  // are passed over, since their buffer cannot be changed.
  for (const ALuint source : _spareSources) {
    if (!IsRunning(source)) alSourcei(source, AL_BUFFER, AL_NONE);
  }
  std::erase_if(_buffers, [](const auto& entry) {
    ALint bytes = 0;
    alGetBufferi(entry.second, AL_SIZE, &bytes);
    if (std::cmp_greater(bytes, kLongSoundBytes))
      alDeleteBuffers(1, &entry.second);  // Refused while it plays.
    // The entry goes only if the buffer is really gone; a refused one stays in the cache and can
    // be played again.
    return !alIsBuffer(entry.second);
  });
}

// Prefers a spare source that has run out, then a new one, and at last cuts off the oldest muted
// one. Returns 0 only when OpenAL gives no more and none is spare.
unsigned SoundDevice::TakeSource() {
  ALuint source = 0;
  auto spare = std::ranges::find_if_not(_spareSources, IsRunning);
  if (spare == _spareSources.end()) {
    alGenSources(1, &source);
    if (source != 0 || _spareSources.empty()) return source;
    spare = _spareSources.begin();
  }
  source = *spare;
  _spareSources.erase(spare);
  // The source may still be running, and a buffer can be attached only to one that is not.
  alSourceStop(source);
  return source;
}

SoundChannel::SoundChannel(const std::shared_ptr<SoundDevice>& device, const Sound& sound, float startSeconds,
                           const SoundMix& mix)
    : _device(device), _source(device->TakeSource()) {
  if (_source == 0) return;
  alSourcei(_source, AL_BUFFER, static_cast<ALint>(device->Buffer(sound)));
  alSourcef(_source, AL_SEC_OFFSET, startSeconds);
  // Set before playing, so that the first samples already have the right gain and place.
  Set(mix);
  alSourcePlay(_source);
}

SoundChannel::~SoundChannel() {
  const std::shared_ptr<SoundDevice> device = _device.lock();
  if (!device || _source == 0) return;
  // Stopping in mid-wave would click, while a change of gain is ramped: let it run out unheard.
  alSourcef(_source, AL_GAIN, 0);
  // A looping source would never run out, and so never count as idle in `TakeSource`.
  alSourcei(_source, AL_LOOPING, AL_FALSE);
  // Added at the back, which keeps the list oldest first.
  device->_spareSources.push_back(_source);
}

void SoundChannel::Set(const SoundMix& mix) {
  const std::shared_ptr<SoundDevice> device = _device.lock();
  if (!device || _source == 0) return;
  alSourcef(_source, AL_GAIN, mix.gain);
  alSourcef(_source, AL_PITCH, mix.pitch);
  // A point on the unit circle around a listener who faces -z: pan 0 is (0, 0, -1) and pan 1 about
  // (0.48, 0, -0.88). OpenAL places only mono buffers this way, so pan does not move a stereo
  // sound.
  alSource3f(_source, AL_POSITION, std::sin(mix.pan * kWidestPan), 0, -std::cos(mix.pan * kWidestPan));
  alSourcei(_source, AL_LOOPING, mix.loop);
  // The null filter has to be set explicitly, or a source would stay muffled after `lowPass` is
  // turned off or when it is reused.
  alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(mix.lowPass ? device->_lowPass : AL_FILTER_NULL));
}

}  // namespace vt
