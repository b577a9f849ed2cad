#pragma once

#include "synth/recipe.h"
#include "synth/signal.h"

namespace vt::synth {

/// How many takes an <Effect> asks for.
int CountVariants(const Recipe& recipe);
/// One take of an <Effect>: its layers, then drive, echo and reverb. Takes differ in noise and tuning.
Channels MakeEffect(const Recipe& recipe, int variant);

}  // namespace vt::synth
