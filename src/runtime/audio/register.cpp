/*
 * Registers the sound source type, so callers need not include its header.
 */
#include "runtime/audio/register.h"

#include "runtime/audio/sound_source.h"
#include "runtime/scene/schema.h"

namespace vt {

void RegisterAudio() { Register<SoundSource>(); }

}  // namespace vt
