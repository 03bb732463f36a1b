#include "platform/Decompressor.h"

#include "platform/Markers.h"

#include <algorithm>

#include <jerror.h>

namespace platform {
namespace {

using namespace markers;

constexpr int kCmykChannels = 4;

/// Counts the scans of a stream, given the bytes that follow its first scan header.
int CountScans(ByteSpan rest)
{
    int scans = 1;
    for (std::size_t i = 0; i + 3 < rest.size(); ++i) {
        if (rest[i] != kPrefix)
            continue;
        const std::uint8_t code = rest[i + 1];
        if (code == kEndOfImage)
            break;
        scans += code == kStartOfScan;
        if (HasLength(code))
            i += 1 + (rest[i + 2] << 8 | rest[i + 3]);
    }
    return scans;
}

/// libjpeg's progress monitor, which it calls for every few rows. Through it a stop ends a decode that would
/// take seconds, such as that of a small file which claims a huge picture.
void EndIfStopped(j_common_ptr record)
{
    if (CDecodeStopScope::IsStopRequested())
        ERREXIT(record, JMSG_NOMESSAGE);
}

} // namespace

CDecompressor::CDecompressor(ByteSpan data)
{
    m_record.err = &m_errors;
    m_source.owner = this;
    m_source.init_source = m_source.term_source = [](j_decompress_ptr) {};
    m_source.fill_input_buffer = [](j_decompress_ptr record) { return OwnerOf(record).OnBytesExhausted(); };
    m_source.skip_input_data = [](j_decompress_ptr record, long count) { OwnerOf(record).Skip(count); };
    m_source.resync_to_restart = jpeg_resync_to_restart;
    m_progress.progress_monitor = EndIfStopped;
    Seek(data, 0);
}

CDecompressor::~CDecompressor()
{
    jpeg_destroy_decompress(&m_record);
}

DecodeStatus CDecompressor::ReadHeader()
{
    const bool read = m_errors.Try([this] {
        jpeg_create_decompress(&m_record);
        m_record.src = &m_source;
        m_record.progress = &m_progress;
        jpeg_read_header(&m_record, TRUE);
        m_record.buffered_image = jpeg_has_multiple_scans(&m_record);
    });
    if (!read)
        return StatusOfError(DecodeStatus::BadParameters);

    const JpegInfo info = Info();
    if (info.channels != 1 && info.channels != PixelView::kChannels && info.channels != kCmykChannels)
        return DecodeStatus::BadParameters;
    m_lastScanStart = Position();
    if (std::int64_t{info.width} * info.height > kMaxPixels ||
        (IsMultiScan() && CountScans(m_data.subspan(m_lastScanStart)) > kMaxScans))
        return DecodeStatus::OutOfMemory;

    m_record.out_color_space = info.channels == kCmykChannels ? JCS_CMYK : JCS_EXT_BGR;
    // The repairs locate a change by the first pixel that it alters, so no block may bleed into its
    // neighbours.
    m_record.dct_method = JDCT_ISLOW;
    m_record.do_fancy_upsampling = FALSE;
    m_record.do_block_smoothing = FALSE;
    return DecodeStatus::Decoded;
}

JpegInfo CDecompressor::Info() const
{
    return {static_cast<int>(m_record.image_width), static_cast<int>(m_record.image_height),
            m_record.num_components};
}

DecodeStatus CDecompressor::Start(int maxScans)
{
    if (m_record.out_color_space == JCS_CMYK)
        m_cmykRow.resize(std::size_t{m_record.image_width} * kCmykChannels);
    const bool started = m_errors.Try([this, maxScans] {
        jpeg_start_decompress(&m_record);
        if (IsMultiScan()) {
            ReadScans(maxScans);
            jpeg_start_output(&m_record, m_record.input_scan_number);
        }
    });
    return started ? DecodeStatus::Decoded : StatusOfError(DecodeStatus::BadData);
}

void CDecompressor::ReadScans(int maxScans)
{
    while (m_completedScans < maxScans && !jpeg_input_complete(&m_record)) {
        EndIfStopped(reinterpret_cast<j_common_ptr>(&m_record));
        const int event = jpeg_consume_input(&m_record);
        if (event == JPEG_SCAN_COMPLETED)
            ++m_completedScans;
        else if (event == JPEG_REACHED_SOS && !m_ranOut)
            m_lastScanStart = Position();
    }
}

bool CDecompressor::ReadRows(const PixelTarget& target, int endRow)
{
    return m_errors.Try([this, &target, endRow] {
        constexpr int kBatch = 16;
        std::array<JSAMPROW, kBatch> rows = {};
        for (int y = m_record.output_scanline; y < endRow; y = m_record.output_scanline) {
            if (m_cmykRow.empty()) {
                const int count = std::min(kBatch, endRow - y);
                for (int i = 0; i < count; ++i)
                    rows[i] = target.pixels + (y + i) * target.stride;
                jpeg_read_scanlines(&m_record, rows.data(), count);
            } else {
                rows[0] = m_cmykRow.data();
                jpeg_read_scanlines(&m_record, rows.data(), 1);
                ConvertCmykRow(target.pixels + y * target.stride, target.bytesPerPixel);
            }
        }
    });
}

void CDecompressor::ConvertCmykRow(std::uint8_t* row, int bytesPerPixel) const
{
    // Files with Adobe's marker store the absence of ink, all others the ink.
    const int flip = m_record.saw_Adobe_marker ? 0 : 255;
    for (std::size_t i = 0; i < m_cmykRow.size(); i += kCmykChannels, row += bytesPerPixel) {
        const int light = m_cmykRow[i + 3] ^ flip;
        for (int channel = 0; channel < PixelView::kChannels; ++channel)
            row[channel] = (m_cmykRow[i + 2 - channel] ^ flip) * light / 255;
        std::fill(row + PixelView::kChannels, row + bytesPerPixel, 255);
    }
}

bool CDecompressor::IsCutOff() const
{
    // A stray marker can send the reader past the end of a complete file; that is damage, not truncation.
    const ByteSpan tail = m_data.subspan(m_lastScanStart);
    return m_ranOut &&
           std::search(tail.begin(), tail.end(), kEndMarker.begin(), kEndMarker.end()) == tail.end();
}

void CDecompressor::Seek(ByteSpan data, std::size_t position)
{
    m_data = data;
    m_source.next_input_byte = data.data() + position;
    m_source.bytes_in_buffer = data.size() - position;
}

CDecompressor& CDecompressor::OwnerOf(j_decompress_ptr record)
{
    return *static_cast<Source*>(record->src)->owner;
}

boolean CDecompressor::OnBytesExhausted()
{
    if (!IsMultiScan())
        ERREXIT(&m_record, JERR_INPUT_EOF);
    // The rows of a multi-scan stream appear only after its end, so it is given one, and IsCutOff tells.
    m_ranOut = true;
    m_source.next_input_byte = kEndMarker.data();
    m_source.bytes_in_buffer = kEndMarker.size();
    return TRUE;
}

void CDecompressor::Skip(long count)
{
    const std::size_t skipped = std::min<std::size_t>(std::max(count, 0L), m_source.bytes_in_buffer);
    if (m_record.input_scan_number == 0)
        m_skipped.push_back({Position(), Position() + skipped});
    m_source.next_input_byte += skipped;
    m_source.bytes_in_buffer -= skipped;
}

DecodeStatus CDecompressor::StatusOfError(DecodeStatus otherwise) const
{
    switch (m_errors.msg_code) {
    case JERR_EMPTY_IMAGE:
        return m_record.image_width == 0 || m_record.image_height == 0 ? DecodeStatus::EmptyPicture
                                                                       : otherwise;
    case JERR_IMAGE_TOO_BIG:
    case JERR_OUT_OF_MEMORY:
        return DecodeStatus::OutOfMemory;
    default:
        return otherwise;
    }
}

} // namespace platform
