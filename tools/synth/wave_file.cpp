/*
 * Builds the complete file in memory, header first and then the samples of all channels
 * interleaved, and writes it in one go. There must be at least one channel, and all must be as
 * long as the first.
 */
#include "synth/wave_file.h"

#include <cmath>
#include <fstream>
#include <string>

namespace vt::synth {

void WriteWave(const std::filesystem::path& file, const Channels& channels) {
  constexpr size_t kSampleBytes = 2, kFormatBytes = 16, kHeaderRest = 36, kPcm = 1;
  const size_t frames = channels.front().size(), frameBytes = channels.size() * kSampleBytes;

  std::string bytes;
  const auto put = [&](size_t value, int count) {
    // Lowest byte first, as RIFF wants: 300 in two bytes is 2C 01.
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  bytes += "RIFF";
  // RIFF leaves its own first 8 bytes out of this size, so the 44-byte header counts as 36.
  put(kHeaderRest + frames * frameBytes, 4);
  bytes += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(channels.size(), 2);
  put(kSampleRate, 4);
  put(kSampleRate * frameBytes, 4);
  put(frameBytes, 2);
  put(8 * kSampleBytes, 2);
  bytes += "data";
  put(frames * frameBytes, 4);
  for (size_t frame = 0; frame < frames; ++frame) {
    // Nothing is clamped here, so samples have to lie between -1 and 1 already.
    for (const Signal& signal : channels) put(std::lrint(signal[frame] * INT16_MAX), kSampleBytes);
  }

  const std::filesystem::path draft = file.string() + ".new";
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  // Closing flushes the last bytes, so the check must follow it to notice a full disk.
  stream.close();
  if (!stream) throw std::runtime_error(draft.string() + ": cannot be written");
  std::filesystem::rename(draft, file);
}

}  // namespace vt::synth
