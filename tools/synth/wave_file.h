#pragma once

#include <filesystem>

#include "synth/signal.h"

namespace vt::synth {

/// Writes 16-bit PCM beside the file and renames it into place, so that no reader sees half of it.
void WriteWave(const std::filesystem::path& file, const Channels& channels);

}  // namespace vt::synth
