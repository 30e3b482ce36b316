#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

// The format's codes, which its reader and its writer share.
namespace dunmarra::nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class RecordType : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  NullRun256 = 13,
  NullRun = 14,
  ObjectArray = 16,
};

enum class BinaryType : uint8_t { Primitive = 0, String = 1, ObjectArray = 5 };
enum class PrimitiveType : uint8_t { Boolean = 1, Int32 = 8, Single = 11 };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
inline constexpr std::string_view kListClass = "System.Collections.ArrayList";

// A string's length is written seven bits to a byte, lowest first; the eighth says that more follow.
inline constexpr unsigned kLengthBits = 7;
inline constexpr unsigned kMoreLength = 1U << kLengthBits;

}  // namespace dunmarra::nrbf
