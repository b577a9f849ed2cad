#pragma once

#include "synth/recipe.h"
#include "synth/signal.h"

namespace vt::synth {

/// A <Voice> in one language ("ru" or "en"): its layers as a chime, then the line over the station's
/// loudspeakers.
Channels MakeVoice(const Recipe& recipe, const std::string& language);

}  // namespace vt::synth
