#include "platform/JpegCodec.h"

#include "platform/Decompressor.h"

#include <QtGlobal>

#include <new>

namespace platform {
namespace {

DecodeStatus DecodeRows(ByteSpan data, const TargetProvider& provideTarget)
{
    std::optional<CDecompressor> decompressor(std::in_place, data);
    DecodeStatus status = decompressor->ReadHeader();
    if (status != DecodeStatus::Decoded)
        return status;
    const JpegInfo info = decompressor->Info();
    const PixelTarget target = provideTarget(info);
    if (!target.pixels)
        return DecodeStatus::OutOfMemory;

    status = decompressor->Start();
    const bool cutOff = decompressor->IsCutOff();
    if (const int scans = decompressor->CompletedScans(); status == DecodeStatus::BadData && scans > 0) {
        // A stray marker between two scans is fatal to libjpeg, but the scans before it make a picture.
        decompressor.emplace(data);
        status = decompressor->ReadHeader();
        if (status == DecodeStatus::Decoded)
            status = decompressor->Start(scans);
    }
    if (status != DecodeStatus::Decoded)
        return status;
    return decompressor->ReadRows(target, info.height) && !cutOff ? DecodeStatus::Decoded
                                                                  : DecodeStatus::BadData;
}

} // namespace

DecodeStatus DecodeJpeg(ByteSpan data, const TargetProvider& provideTarget)
{
    try {
        return DecodeRows(data, provideTarget);
    } catch (const std::bad_alloc&) {
        return DecodeStatus::OutOfMemory;
    }
}

DecodeStatus CheckJpeg(ByteSpan data)
{
    Bytes row;
    return DecodeJpeg(data, [&row](const JpegInfo& info) {
        row.resize(RowStride(info.width));
        return PixelTarget{row.data(), 0};
    });
}

std::optional<JpegInfo> ReadJpegInfo(ByteSpan data)
{
    CDecompressor decompressor(data);
    if (decompressor.ReadHeader() != DecodeStatus::Decoded)
        return std::nullopt;
    return decompressor.Info();
}

void DisableCodecSimd()
{
    qputenv("JSIMD_FORCENONE", "1");
}

} // namespace platform
