#pragma once

#include "platform/JpegCodec.h"

#include <memory>

namespace platform {

class CDecompressor;

/// Decodes variants of one JPEG stream that differ from it in a few bytes, doing only the MCU rows that the
/// change can reach. Verdict and pixels are exactly those of DecodeJpeg.
///
/// Why that is so:
/// - Between two MCU rows of a single Huffman scan, all that libjpeg remembers is its decompressor record,
///   the small allocations that it makes from the start of decompression on, the marker reader's next
///   restart number and its place in the bytes. What the header left in its own small allocations (tables,
///   components) stays as it is during the scan, but for a count of discarded bytes that only serves
///   warnings. The large buffers are scratch there, because the codec lets no row look at its neighbours. A
///   checkpoint is a copy of this state, taken before each MCU row of the unchanged stream.
/// - The state at a checkpoint depends only on the bytes that libjpeg had looked at, and on how many bytes
///   are left, which is the same for a variant of the same length. Where those bytes are unchanged, a whole
///   decode of the variant would pass through the same state, so restoring it loses nothing, and the rows
///   above are the unchanged stream's.
/// - When the variant's state equals a later checkpoint and the change lies behind it, the same code goes
///   on over the same bytes, so the rows below are the unchanged stream's too.
/// - Such a scan fails only by running out of bytes, and its reader never passes FF D9. While one end
///   marker is untouched, the variant therefore decodes, and the rest need not be read to know it.
/// - Bytes that libjpeg skips in the header, such as EXIF data, cannot change anything.
///
/// Every other change is answered with Effect::Unknown.
class CResumingDecoder {
public:
    enum class Effect {
        None,    ///< Verdict and pixels are those of the unchanged stream.
        OnRows,  ///< The variant decodes, at the same size; DecodeMore gives the rows that may differ.
        Unknown, ///< Only a whole decode can tell.
    };

    /// Decodes `data` once, to take the checkpoints. It must outlive this object.
    explicit CResumingDecoder(ByteSpan data);
    ~CResumingDecoder();
    CResumingDecoder(const CResumingDecoder&) = delete;
    CResumingDecoder& operator=(const CResumingDecoder&) = delete;

    /// Turns to a variant of the same length that differs only inside `changed`. It must stay as it is while
    /// DecodeMore is called.
    Effect Begin(ByteSpan variant, ByteRange changed);

    /// Decodes the next MCU row into its place in a picture of the full size. False, with nothing written,
    /// when no row from EndRow on differs.
    bool DecodeMore(const PixelTarget& picture);
    /// The last DecodeMore gave false because the decode failed, and not because no row from EndRow on
    /// differs. Of the variants that Begin lets through, a stop alone makes one fail.
    bool WasCut() const { return m_cut; }
    /// No row above FirstRow differs. The rows from there up to EndRow have been decoded.
    int FirstRow() const { return RowOf(m_first); }
    int EndRow() const { return RowOf(m_next); }

private:
    struct Checkpoint {
        Bytes state;
        std::size_t position = 0;
        std::size_t bytesSeen = 0; ///< No byte from this index on has been looked at.
    };

    bool StartAndTrackState();
    void TakeCheckpoints();
    void FindEndMarkers();
    Checkpoint Capture() const;
    void Restore(const Checkpoint& checkpoint, ByteSpan variant);
    bool IsAt(const Checkpoint& checkpoint) const;
    int RowOf(std::size_t checkpoint) const;

    ByteSpan m_data;
    std::unique_ptr<CDecompressor> m_decompressor;
    /// The pieces of libjpeg's memory that a checkpoint copies.
    std::vector<std::span<std::uint8_t>> m_state;
    std::vector<Checkpoint> m_checkpoints; ///< Before each MCU row and after the last; none without proof.
    std::vector<ByteRange> m_endMarkers;   ///< The first and the last.
    int m_height = 0;
    int m_mcuHeight = 0;

    ByteRange m_changed;
    std::size_t m_first = 0;
    std::size_t m_next = 0;
    bool m_mayDiffer = false;
    bool m_cut = false;
};

} // namespace platform
