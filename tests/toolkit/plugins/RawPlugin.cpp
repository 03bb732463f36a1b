// Reads "RAW", a spi::BitmapInfo and the bits, and hands them over unchecked: any bitmap that a test wants.

#include "PluginSupport.h"
#include "platform/Files.h"

#include <algorithm>

namespace {

constexpr std::string_view kSignature = "RAW";
// The header follows the three signature bytes without a gap, so it is not aligned and has to be
// copied out before use.
constexpr std::size_t kBitsOffset = kSignature.size() + sizeof(spi::BitmapInfo);

/// Empty for data of another format.
Bytes Read(const void* source, std::int64_t extent, spi::SourceKind kind)
{
    Bytes data;
    // `extent` has two meanings: for memory it is the length of the data, for a file the number of
    // bytes to skip at its start. A skip beyond the end leaves the data empty.
    if (kind == spi::kMemory) {
        data.assign(static_cast<const char*>(source), static_cast<const char*>(source) + extent);
    } else {
        data = platform::ReadFile(static_cast<const char*>(source)).bytes;
        data.erase(data.begin(), data.begin() + std::min<std::int64_t>(extent, std::ssize(data)));
    }
    // The size is checked first, so the comparison stays inside the data and callers can rely on a
    // complete header.
    const bool isRaw =
        data.size() >= kBitsOffset && std::equal(kSignature.begin(), kSignature.end(), data.begin());
    return isRaw ? data : Bytes();
}

} // namespace

int spi::GetPluginInfo(int number, char* buffer, int size)
{
    return CopyText({"00IM", "Raw reader", "*.raw", "Raw"}, number, buffer, size);
}

int spi::IsSupported(const char*, const std::uint8_t* head)
{
    // Looks through the whole head and not just its start, so a picture behind a wrapper is
    // recognised too.
    return std::search(head, head + kHeadSize, kSignature.begin(), kSignature.end()) != head + kHeadSize;
}

int spi::GetPictureInfo(const void* source, std::int64_t extent, SourceKind kind, PictureInfo* info)
{
    if (Read(source, extent, kind).empty())
        return kUnknownFormat;
    // The copy comes from malloc and passes to the caller, who has to free it.
    info->text = strdup("raw picture");
    return kSuccess;
}

int spi::GetPicture(const void* source, std::int64_t extent, SourceKind kind, BitmapInfo** bitmap,
                    std::uint8_t** bits, ProgressCallback progress, std::int32_t progressData)
{
    // Asked before anything is allocated, so a cancelled call leaves no handles behind.
    if (progress && progress(0, 1, progressData) != 0)
        return kCancelled;
    const Bytes data = Read(source, extent, kind);
    if (data.empty())
        return kUnknownFormat;
    *bitmap = HandleOf<BitmapInfo>(&data[kSignature.size()], sizeof(BitmapInfo));
    // Data that end with the header leave `*bits` as the caller set it, and the call still
    // succeeds.
    if (data.size() > kBitsOffset)
        *bits = HandleOf<std::uint8_t>(&data[kBitsOffset], data.size() - kBitsOffset);
    return kSuccess;
}
