#pragma once

// All that the author of a picture plug-in needs. A plug-in is a shared library named *.spi in the program
// folder. It exports, with C linkage, GetPluginInfo and whichever of the other functions below it supports.
//
// - A handle is a block from malloc. It belongs to the host as soon as the plug-in has stored it, also when
//   the call then fails, and the host gives it to free.
// - Texts are UTF-8; paths are the system's own bytes. Both end in a zero.
// - Two threads may be inside one plug-in at once. No exception may leave it.

#include <cstdint>

namespace spi {

/// Any other result is a failure too.
enum Result : int { kNotImplemented = -1, kSuccess = 0, kCancelled = 1, kUnknownFormat = 2 };

/// Tells what the arguments `source` and `extent` are.
enum SourceKind : unsigned {
    kFile = 0,   ///< A path, and the offset at which the data begins.
    kMemory = 1, ///< The data, and its length.
};

inline constexpr int kHeadSize = 2048;

struct PaletteEntry {
    std::uint8_t blue, green, red, unused;
};

/// Describes a block of bits: rows from the bottom up, each padded to a multiple of 4 bytes.
struct BitmapInfo {
    std::int32_t width;
    std::int32_t height;       ///< Negative for rows from the top down.
    std::int32_t bitsPerPixel; ///< 24 (blue, green, red), or 8, 4 or 1 (a palette index, high bits first).
    std::uint32_t byteCount;   ///< The size of the block.
    PaletteEntry palette[256];
};

#pragma pack(push, 1)
struct PictureInfo {
    std::int32_t left, top, width, height;
    std::uint16_t horizontalDensity, verticalDensity;
    std::int16_t colourDepth;
    char* text; ///< A handle, or null.
};
#pragma pack(pop)
static_assert(sizeof(PictureInfo) == 22 + sizeof(char*));

/// May be null. A result other than 0 asks the plug-in to give up with kCancelled.
using ProgressCallback = int (*)(int done, int total, std::int32_t data);

extern "C" {

/// Copies a text into the buffer and returns its length; 0 when there is no such text. Number 0 is the type
/// ("00IN" for a picture reader), 2n + 2 the file pattern of format n and 2n + 3 its description.
int GetPluginInfo(int number, char* buffer, int size);
/// 1 when the plug-in can read the file. `head` is its first kHeadSize bytes, filled up with zeros.
int IsSupported(const char* path, const std::uint8_t* head);
int GetPictureInfo(const void* source, std::int64_t extent, SourceKind kind, PictureInfo* info);
/// Decodes the picture into two handles.
int GetPicture(const void* source, std::int64_t extent, SourceKind kind, BitmapInfo** bitmap,
               std::uint8_t** bits, ProgressCallback progress, std::int32_t progressData);

// The host only passes calls on to these; the untyped arguments are a matter between caller and plug-in.

int GetPreview(const void* source, std::int64_t extent, SourceKind kind, BitmapInfo** bitmap,
               std::uint8_t** bits, ProgressCallback progress, std::int32_t progressData);
int GetArchiveInfo(const void* source, std::int64_t extent, SourceKind kind, void** members);
int GetFileInfo(const void* source, std::int64_t extent, const char* memberName, SourceKind kind,
                void* member);
int GetFile(const void* source, std::int64_t extent, void* destination, SourceKind kind,
            ProgressCallback progress, std::int32_t progressData);
int ConfigurationDlg(void* parent, int function);

} // extern "C"

} // namespace spi
