#pragma once

#include <string>
#include <utility>

#include "runtime/scene/value.h"

/// The named facts about the running game that analytics events carry.
namespace vt::GameFacts {

using Fact = std::pair<std::string, Value>;

Fact Difficulty();
Fact LevelTime();
Fact PlayerHealth();
Fact FrameRates();

}  // namespace vt::GameFacts
