#pragma once

#include "toolkit/SpiPlugin.h"

#include <cstdlib>
#include <memory>

struct SpiRelease {
    void operator()(void* block) const { std::free(block); }
};

/// Owns a block that a plug-in has handed over.
template <typename T>
using SpiHandle = std::unique_ptr<T, SpiRelease>;

/// What a plug-in returns for one picture.
struct SpiPicture {
    SpiHandle<spi::BitmapInfo> bitmap;
    SpiHandle<std::uint8_t> bits;
    spi::PictureInfo info = {};
    SpiHandle<char> text; ///< Owns `info.text`.

    /// True when the bitmap has a size that the program accepts, and enough bits for it.
    bool IsSound() const;

    // Of a sound picture only.

    int Height() const { return std::abs(bitmap->height); }
    /// Counted from the top.
    const std::uint8_t* Row(int y) const;
};
