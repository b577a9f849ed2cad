#pragma once

#include <cstdint>
#include <iterator>

#include "runtime/core/error.h"

namespace vt {

/// A small generator that gives the same numbers for the same seed on every platform.
class RandomStream {
public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  /// From `low` to `high`, both included.
  float Range(float low, float high);
  /// From 0 up to but not including `count`; 0 when there is nothing to choose from.
  int Index(int count);

private:
  uint32_t Next();

  uint64_t _state;
};

/// The game's own stream. Whatever only decorates keeps a separate one, so that it never changes a run.
namespace Random {

void Seed(uint64_t seed);
float Range(float low, float high);
int Index(int count);

template <class List>
decltype(auto) Pick(List& list) {
  if (std::empty(list)) Fail("nothing to pick from");
  return list[Index(static_cast<int>(std::size(list)))];
}

}  // namespace Random
}  // namespace vt
