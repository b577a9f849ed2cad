#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

namespace vt {

/// Sums up the bytes that a frame is made of, so that a frame like the one before it need not be drawn again.
/// Two different frames give the same sum about once in 2^64 times.
class Fingerprint {
public:
  void Add(std::span<const std::byte> bytes);
  /// Only for values without padding, whose every byte means something.
  template <class Value>
  requires std::is_trivially_copyable_v<Value>
  void Add(const Value& value) { Add(std::as_bytes(std::span(&value, 1))); }
  template <class Value>
  void AddAll(std::span<const Value> values) {
    Add(std::as_bytes(values));
  }

  std::uint64_t value() const { return _sum; }

private:
  std::uint64_t _sum = 0x9E3779B97F4A7C15;
};

}  // namespace vt
