#pragma once

#include "platform/JpegCodec.h"
#include "platform/JpegErrors.h"

namespace platform {

/// One libjpeg decompression of bytes in memory, step by step. Private to the codec.
class CDecompressor {
public:
    explicit CDecompressor(ByteSpan data);
    ~CDecompressor();
    CDecompressor(const CDecompressor&) = delete;
    CDecompressor& operator=(const CDecompressor&) = delete;

    /// Reads up to the first scan and applies the codec's limits.
    DecodeStatus ReadHeader();
    JpegInfo Info() const;
    bool IsMultiScan() const { return m_record.buffered_image; }

    /// Prepares the rows. A multi-scan stream is read here, up to its end or `maxScans` scans.
    DecodeStatus Start(int maxScans = kMaxScans);
    /// Decodes from the current row up to `endRow`; false when the bytes of a single scan run out.
    bool ReadRows(const PixelTarget& target, int endRow);

    int CompletedScans() const { return m_completedScans; }
    /// True when a multi-scan stream broke off without an end marker.
    bool IsCutOff() const;
    /// True when libjpeg gave blocks no data, because a segment ended early or its arithmetic code went
    /// wrong.
    bool FilledBlocks() const { return m_errors.FilledBlocks(); }

    /// The index of the next byte that libjpeg will take.
    std::size_t Position() const { return m_data.size() - m_source.bytes_in_buffer; }
    /// Goes on reading at `position` of `data`.
    void Seek(ByteSpan data, std::size_t position);
    /// The segment payloads that libjpeg has passed over without a look, in ascending order.
    const std::vector<ByteRange>& SkippedRanges() const { return m_skipped; }

    jpeg_decompress_struct& Record() { return m_record; }

private:
    /// libjpeg's own memory source invents an end marker, which would make a truncated file look sound.
    struct Source : jpeg_source_mgr {
        CDecompressor* owner;
    };

    static CDecompressor& OwnerOf(j_decompress_ptr record);
    boolean OnBytesExhausted();
    void Skip(long count);
    void ReadScans(int maxScans);
    void ConvertCmykRow(std::uint8_t* row, int bytesPerPixel) const;
    DecodeStatus StatusOfError(DecodeStatus otherwise) const;

    ByteSpan m_data;
    CJpegErrors m_errors;
    Source m_source = {};
    jpeg_progress_mgr m_progress = {};
    jpeg_decompress_struct m_record = {};
    std::vector<ByteRange> m_skipped;
    Bytes m_cmykRow;
    std::size_t m_lastScanStart = 0;
    int m_completedScans = 0;
    bool m_ranOut = false;
};

} // namespace platform
