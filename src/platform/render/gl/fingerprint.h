#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "platform/render/material.h"

namespace dunmarra::gl {

/// Tells pictures apart by what they are made of: two with the same fingerprint come out the same. For values without
/// padding, such as numbers, vectors, matrices, colours and pointers.
class Fingerprint {
 public:
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void add(const T& value) { add(std::span(&value, 1)); }

  template <class T>
  requires std::is_trivially_copyable_v<T>
  void add(std::span<const T> values) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(values.data());
    const size_t size = values.size_bytes();
    size_t at = 0;
    for (uint64_t word = 0; at + sizeof word <= size; at += sizeof word) {
      std::memcpy(&word, bytes + at, sizeof word);
      mix(word);
    }
    for (; at < size; ++at) mix(bytes[at]);
  }

  void add(const Material& material);

  uint64_t value() const { return value_; }

 private:
  void mix(uint64_t word) { value_ = (value_ ^ word) * kPrime; }

  static constexpr uint64_t kPrime = 0x100000001b3;
  uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace dunmarra::gl
