#include "game/state/register.h"

#include "game/state/audio_engine.h"
#include "game/state/audio_sound_player.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterState() { Register<AudioEngine, AudioEngineClips, AudioSoundPlayer, AudioVoice>(); }

}  // namespace vt
