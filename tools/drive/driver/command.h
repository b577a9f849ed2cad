#pragma once

#include <span>

#include "driver/session.h"

namespace vt {

using Arguments = std::span<const std::string>;

/// One verb of a script. It throws when it fails.
struct Command {
  /// The verb and its arguments, such as "hold KEY S"; those in brackets are optional, and "..." repeats.
  std::string_view usage;
  std::string_view help;
  void (*run)(Session& session, Arguments arguments);
};

std::span<const Command> InputCommands();
std::span<const Command> HeroCommands();
std::span<const Command> StateCommands();

/// Clicks a part of the interface, unless it is hidden or covered.
bool TryClick(Session& session, Object& control);

inline float Number(const std::string& argument) { return codec::Parse<float>(argument); }

}  // namespace vt
