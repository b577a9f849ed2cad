#pragma once

#include "synth/recipe.h"
#include "synth/signal.h"

namespace vt::synth {

/// Plays a <Music> in stereo on the <Instrument> children of `instruments`.
Channels MakeMusic(const Recipe& recipe, const Recipe& instruments);

}  // namespace vt::synth
