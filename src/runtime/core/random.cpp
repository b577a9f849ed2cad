/*
 * Generates repeatable numbers from a 64-bit state; the Random functions share one stream, so each
 * draw shifts those after it.
 */
#include "runtime/core/random.h"

namespace vt {

// SplitMix64.
uint32_t RandomStream::Next() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((bits ^ (bits >> 31)) >> 32);
}

float RandomStream::Range(float low, float high) {
  // The largest draw divides to exactly 1, so `high` can come up.
  return static_cast<float>(low + (high - low) * (Next() / static_cast<double>(UINT32_MAX)));
}

int RandomStream::Index(int count) {
  // Scales instead of taking a remainder: a draw of 2^31 with count 6 gives 3.
  return count > 0 ? static_cast<int>(static_cast<uint64_t>(Next()) * count >> 32) : 0;
}

namespace Random {
namespace {

RandomStream stream;

}  // namespace

void Seed(uint64_t seed) { stream = RandomStream(seed); }

float Range(float low, float high) { return stream.Range(low, high); }

int Index(int count) { return stream.Index(count); }

}  // namespace Random
}  // namespace vt
