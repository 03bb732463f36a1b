#pragma once

// The vocabulary that every layer shares: bytes, paths, pixels and the outcome of a file operation.

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;
using Path = std::filesystem::path;

/// The bytes from `begin` up to, but not including, `end`.
struct ByteRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool IsEmpty() const { return begin >= end; }
    bool Contains(ByteRange other) const { return begin <= other.begin && other.end <= end; }
    bool Overlaps(ByteRange other) const { return begin < other.end && other.begin < end; }
};

/// The rows of a picture from `begin` up to, but not including, `end`.
struct RowRange {
    int begin = 0;
    int end = 0;

    bool IsEmpty() const { return begin >= end; }
    bool operator==(const RowRange&) const = default;
};

/// The least range that holds both; an empty one adds nothing.
template <typename Range>
Range Hull(Range one, Range other)
{
    if (one.IsEmpty())
        return other;
    if (other.IsEmpty())
        return one;
    return {std::min(one.begin, other.begin), std::max(one.end, other.end)};
}

/// Borrowed pixels: rows top-down, `stride` bytes apart; each pixel is blue, green, red.
struct PixelView {
    static constexpr int kChannels = 3;

    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;

    const std::uint8_t* At(int x, int y) const { return pixels + y * stride + x * kChannels; }
    ByteSpan Row(int y) const { return {At(0, y), static_cast<std::size_t>(width) * kChannels}; }
};

/// Bytes from one row to the next in every picture of the program: the packed row, padded to 4 bytes.
constexpr int RowStride(int width, int bitsPerPixel = 24)
{
    return static_cast<int>((std::int64_t{bitsPerPixel} * width + 31) / 32 * 4);
}

/// Success, or a failure with a short Japanese reason for the user.
struct [[nodiscard]] Outcome {
    bool ok = true;
    QString reason;

    static Outcome Failure(QString why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};
