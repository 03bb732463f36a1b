#pragma once

#include "platform/Types.h"

#include <memory>

struct SpiPicture;

/// A decoded picture: rows top-down, each padded to a multiple of 4 bytes. The built-in codec gives 24 bits
/// (blue, green, red) or 32; a plug-in may also give 8, 4 or 1, with a colour table.
struct CImageData {
    /// The size that marks an empty record.
    static constexpr int kEmptyWidth = 11;
    static constexpr int kEmptyHeight = 10;
    /// The row padding that marks a byte buffer: one grey byte for each pixel, in rows without padding.
    static constexpr int kByteBuffer = -1;

    Bytes pixels;
    int width = kEmptyWidth;
    int height = kEmptyHeight;
    int byteSize = 0;
    int bitsPerPixel = 24;
    int rowPadding = 0;
    /// The colour table and the information that a plug-in gave with the pixels; null for any other picture.
    std::shared_ptr<const SpiPicture> handles;

    static CImageData MakeByteBuffer(int newWidth, int newHeight);

    /// Takes the given shape. A record that has it already keeps its buffer, and what is in it.
    void Allocate(int newWidth, int newHeight, int newBitsPerPixel = 24);
    /// Takes over a plug-in's picture, which must be sound. Fails, and is empty then, for lack of memory.
    bool Adopt(SpiPicture picture);
    void FreePixels();
    /// Releases what a plug-in handed over with its picture.
    void FreeHandles();

    int Stride() const { return rowPadding == kByteBuffer ? width : RowStride(width, bitsPerPixel); }
    std::uint8_t* Row(int y) { return pixels.data() + std::ptrdiff_t{y} * Stride(); }
    const std::uint8_t* Row(int y) const { return pixels.data() + std::ptrdiff_t{y} * Stride(); }
    /// True for the depths whose pixels are indexes into a colour table.
    bool IsIndexed() const { return bitsPerPixel == 8 || bitsPerPixel == 4 || bitsPerPixel == 1; }
    /// False for a depth that the program cannot read, such as a plug-in's 16 or 32 bits.
    bool HasKnownDepth() const
    {
        return IsIndexed() || bitsPerPixel == 24 || (bitsPerPixel == 32 && !handles);
    }
    /// Of a 24-bit picture only; see CImageFunc::MakeTrueColour.
    PixelView View() const { return {pixels.data(), width, height, Stride()}; }
};
