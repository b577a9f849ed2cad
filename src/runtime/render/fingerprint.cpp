#include "runtime/render/fingerprint.h"

#include <cstring>

namespace vt {
namespace {

constexpr std::uint64_t kMultiplier = 0xFF51AFD7ED558CCD;

std::uint64_t Mix(std::uint64_t sum, std::uint64_t word) {
  sum = (sum ^ word) * kMultiplier;
  return sum ^ (sum >> 29);
}

}  // namespace

// Eight bytes at a time, since a frame holds a few mebibytes and this runs for every frame.
void Fingerprint::Add(std::span<const std::byte> bytes) {
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    _sum = Mix(_sum, word);
  }
  std::uint64_t rest = 0;
  if (at < bytes.size()) std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
  _sum = Mix(Mix(_sum, rest), bytes.size());  // The length tells trailing zeros from none.
}

}  // namespace vt
