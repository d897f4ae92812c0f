#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace dawdle {

/// A quick fingerprint of plain values without padding, to tell whether a picture would change.
class Hasher {
 public:
  template <class... Values>
  void Add(const Values&... values) {
    static_assert((std::is_trivially_destructible_v<Values> && ...));
    (AddBytes(&values, sizeof values), ...);
  }
  void AddBytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t at = 0; at < size; at += 8) {
      uint64_t word = 0;
      size - at >= 8 ? std::memcpy(&word, bytes + at, 8) : std::memcpy(&word, bytes + at, size - at);
      _value = (_value ^ word) * 0x9E3779B97F4A7C15;
      _value ^= _value >> 29;
    }
  }
  uint64_t value() const { return _value; }

 private:
  uint64_t _value = 1;
};

}  // namespace dawdle
