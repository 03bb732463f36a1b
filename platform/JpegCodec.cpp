/*
 * Decodes JPEG bytes through CDecompressor into memory that the caller provides once the header is
 * accepted. DecodeJpeg turns a failed allocation into a status, and CheckJpeg takes the same path
 * with a single row as its target. A thread-local pointer holds the current stop flag, which
 * CDecodeStopScope sets and puts back.
 */
#include "platform/JpegCodec.h"

#include "platform/Decompressor.h"

#include <QtGlobal>

#include <new>

namespace platform {
namespace {

DecodeStatus DecodeRows(ByteSpan data, const TargetProvider& provideTarget, bool& filledRows)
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
    // The count is taken before emplace destroys the decompressor that holds it. If the fourth
    // scan fails after three were completed, the second pass is started with a limit of three.
    if (const int scans = decompressor->CompletedScans(); status == DecodeStatus::BadData && scans > 0) {
        // libjpeg gave up on a later scan. The stream fails, but the scans before make a picture to look at.
        decompressor.emplace(data);
        if (decompressor->ReadHeader() == DecodeStatus::Decoded &&
            decompressor->Start(scans) == DecodeStatus::Decoded)
            decompressor->ReadRows(target, info.height);
        return DecodeStatus::BadData;
    }
    if (status != DecodeStatus::Decoded)
        return status;
    // ReadRows stands first, so that a stream that was cut off still fills the picture before it
    // fails.
    if (!decompressor->ReadRows(target, info.height) || cutOff)
        return DecodeStatus::BadData;
    filledRows = decompressor->FilledBlocks();
    return DecodeStatus::Decoded;
}

thread_local const std::atomic<bool>* t_stop = nullptr;

} // namespace

DecodeStatus DecodeJpeg(ByteSpan data, const TargetProvider& provideTarget, bool* filledRows)
{
    bool unasked = false;
    bool& filled = filledRows ? *filledRows : unasked;
    filled = false;
    try {
        return DecodeRows(data, provideTarget, filled);
    } catch (const std::bad_alloc&) {
        return DecodeStatus::OutOfMemory;
    }
}

DecodeStatus CheckJpeg(ByteSpan data, bool* filledRows)
{
    Bytes row;
    const auto provideRow = [&row](const JpegInfo& info) {
        // With a stride of 0 each row overwrites the one before, so memory for one row is enough.
        row.resize(RowStride(info.width));
        return PixelTarget{row.data(), 0};
    };
    return DecodeJpeg(data, provideRow, filledRows);
}

std::optional<JpegInfo> ReadJpegInfo(ByteSpan data)
{
    CDecompressor decompressor(data);
    if (decompressor.ReadHeader() != DecodeStatus::Decoded)
        return std::nullopt;
    return decompressor.Info();
}

CDecodeStopScope::CDecodeStopScope(const std::atomic<bool>& stop) : m_outer(t_stop)
{
    // Only the address is kept, so the flag must outlive the scope.
    t_stop = &stop;
}

CDecodeStopScope::~CDecodeStopScope()
{
    t_stop = m_outer;
}

bool CDecodeStopScope::IsStopRequested()
{
    return t_stop && t_stop->load(std::memory_order_relaxed);
}

void DisableCodecSimd()
{
    qputenv("JSIMD_FORCENONE", "1");
}

} // namespace platform
