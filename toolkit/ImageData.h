#pragma once

#include "platform/Types.h"

/// A decoded picture: rows top-down, each padded to a multiple of 4 bytes. The built-in codec gives 24 bits
/// (blue, green, red) or 32; a plug-in may also give 8, 4 or 1, with a colour table.
struct CImageData {
    /// The size that marks an empty record.
    static constexpr int kEmptyWidth = 11;
    static constexpr int kEmptyHeight = 10;

    Bytes pixels;
    int width = kEmptyWidth;
    int height = kEmptyHeight;
    int byteSize = 0;
    int bitsPerPixel = 24;
    int rowPadding = 0;

    /// Takes the given shape. A record that has it already keeps its buffer, and what is in it.
    void Allocate(int newWidth, int newHeight, int newBitsPerPixel = 24);
    void FreePixels();
    /// Releases what a plug-in handed over with its picture.
    void FreeHandles();

    int Stride() const { return RowStride(width, bitsPerPixel); }
    /// Of a 24-bit picture only; see CImageFunc::MakeTrueColour.
    PixelView View() const { return {pixels.data(), width, height, Stride()}; }
};
