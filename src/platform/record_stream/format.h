// The codes of the [MS-NRBF] record stream, as far as the save files use that format.
#pragma once

#include <bit>
#include <cstdint>

namespace skarnwall::record_stream {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied to and from the stream as they are");

enum class RecordType : uint8_t {
    Header = 0,
    /// An object of the same class as an earlier one.
    ClassWithId = 1,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Array = 7,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
};

enum class MemberType : uint8_t { Primitive = 0, String = 1, SystemClass = 3, Class = 4 };

enum class PrimitiveType : uint8_t { Boolean = 1, Decimal = 5, Int32 = 8, Single = 11 };

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

/// The array shape with one dimension that starts at 0.
inline constexpr uint8_t kSingleArray = 0;

/// A string's length is written seven bits to a byte, low bits first; the top bit says that more follow.
inline constexpr unsigned kLengthBits = 7;
inline constexpr uint8_t kMoreLength = 0x80;

}  // namespace skarnwall::record_stream
