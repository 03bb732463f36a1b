#pragma once

// The bytes that give a JPEG stream its structure: kPrefix, then a code.

#include <array>
#include <cstdint>

namespace markers {

constexpr std::uint8_t kPrefix = 0xFF;

constexpr std::uint8_t kStuffedByte = 0x00; ///< No marker, but an FF within the picture data.
constexpr std::uint8_t kFirstFrame = 0xC0;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kApp0 = 0xE0;
constexpr std::uint8_t kApp1 = 0xE1;
constexpr std::uint8_t kAdobe = 0xEE; ///< The one application segment that says how colours are coded.

constexpr std::array<std::uint8_t, 2> kStartMarker = {kPrefix, kStartOfImage};
constexpr std::array<std::uint8_t, 2> kEndMarker = {kPrefix, kEndOfImage};

/// True for the codes that a 16-bit segment length follows.
constexpr bool HasLength(std::uint8_t code)
{
    return code >= kFirstFrame && code != kPrefix && (code < kFirstRestart || code > kEndOfImage);
}

} // namespace markers
