/*
 * Finds sounds by name among the built wave files. `Parse` reads a file's header once and
 * remembers it, and each `Sound` merely points at that entry. The samples are read anew on each
 * call of `ReadSamples`, which keeps no copy.
 */
#include "runtime/audio/sound.h"

#include <cstdint>
#include <fstream>
#include <map>

#include "runtime/core/error.h"
#include "runtime/core/log.h"
#include "runtime/core/paths.h"

namespace vt {
namespace {

/// How the synthesiser begins each file.
struct WaveHeader {
  char riff[4];
  uint32_t riffBytes;
  char waveFormat[8];
  uint32_t formatBytes;
  uint16_t encoding, channels;
  uint32_t sampleRate, bytesPerSecond;
  uint16_t frameBytes, sampleBits;
  char data[4];
  uint32_t dataBytes;
};
// The struct is filled straight from the file's bytes, so padding or a changed field would shift
// all that follows.
static_assert(sizeof(WaveHeader) == 44);

Path FileOf(std::string_view name) { return Paths::Built() / "sounds" / fmt::format("{}.wav", name); }

}  // namespace

Sound Sound::Parse(std::string_view name) {
  if (name.empty() || name == "none") return {};
  // Map nodes never move and entries are never removed, so the pointers in `Sound` stay valid as
  // the map grows. A name that throws is not remembered.
  static std::map<std::string, File, std::less<>> known;
  const auto found = known.find(name);
  return Sound(found != known.end() ? found->second : known.emplace(name, ReadHeader(name)).first->second);
}

Sound::File Sound::ReadHeader(std::string_view name) {
  if (!Files::IsPlainName(name) || !Files::Exists(FileOf(name))) Fail("there is no sound \"{}\"", name);
  // Zeroed, so that a file too short for a header fails the check below.
  WaveHeader header{};
  std::ifstream(FileOf(name), std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
  if (std::string_view(header.data, sizeof header.data) != "data" || header.dataBytes == 0 ||
      header.bytesPerSecond == 0) {
    Fail("{} is damaged", FileOf(name).string());
  }
  return {.name = std::string(name),
          .seconds = static_cast<float>(header.dataBytes) / static_cast<float>(header.bytesPerSecond),
          .bytes = header.dataBytes,
          .sampleRate = static_cast<int>(header.sampleRate),
          .stereo = header.channels == 2};
}

std::string Sound::ReadSamples() const {
  std::string samples(_file->bytes, 0);
  std::ifstream stream(FileOf(Name()), std::ios::binary);
  // A file shorter than its header promised fails the read as a whole and yields no samples.
  if (stream.seekg(sizeof(WaveHeader)).read(samples.data(), std::ssize(samples))) return samples;
  Log::Error("{} cannot be read", FileOf(Name()).string());
  return {};
}

}  // namespace vt
