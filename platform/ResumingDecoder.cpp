/*
 * Decodes variants of a JPEG stream by restarting libjpeg from saved states. The constructor
 * decodes the original once and captures a checkpoint at each MCU row boundary. Begin narrows the
 * change, then either answers at once or restores the latest checkpoint that cannot have seen it.
 * Each DecodeMore then decodes one MCU row and compares the state with the original's checkpoint
 * at that boundary, stopping when they agree. One decompressor and its tracked memory serve both
 * passes, so Begin must come before DecodeMore.
 */
#include "platform/ResumingDecoder.h"

#include "platform/Decompressor.h"
#include "platform/Markers.h"

#include <algorithm>
#include <cstring>

#include <jpegint.h>

namespace platform {
namespace {

using markers::kEndMarker;

/// libjpeg-turbo first tries each MCU with a fast bit reader, and takes that attempt back when the reader's
/// look-ahead meets a marker. So it may have looked past its position, by at most one bit buffer of stuffed
/// bytes.
constexpr std::size_t kLookAhead = 32;

template <typename Value>
std::span<std::uint8_t> MemoryOf(Value& value)
{
    return {reinterpret_cast<std::uint8_t*>(&value), sizeof value};
}

/// Notes every small allocation that libjpeg makes during the life of this object.
class CAllocationTracker {
public:
    // The allocator hook is a plain function pointer, so it finds this object through client_data.
    // The original allocator is called for the memory itself and put back at the end.
    CAllocationTracker(jpeg_decompress_struct& record, std::vector<std::span<std::uint8_t>>& blocks)
        : m_memory(*record.mem), m_allocate(m_memory.alloc_small), m_blocks(blocks)
    {
        record.client_data = this;
        m_memory.alloc_small = [](j_common_ptr owner, int pool, std::size_t size) {
            const auto& self = *static_cast<CAllocationTracker*>(owner->client_data);
            void* block = self.m_allocate(owner, pool, size);
            // States are compared byte by byte, so no byte may be left undefined.
            self.m_blocks.emplace_back(static_cast<std::uint8_t*>(std::memset(block, 0, size)), size);
            return block;
        };
    }
    ~CAllocationTracker() { m_memory.alloc_small = m_allocate; }
    CAllocationTracker(const CAllocationTracker&) = delete;
    CAllocationTracker& operator=(const CAllocationTracker&) = delete;

private:
    jpeg_memory_mgr& m_memory;
    decltype(jpeg_memory_mgr::alloc_small) m_allocate;
    std::vector<std::span<std::uint8_t>>& m_blocks;
};

} // namespace

CResumingDecoder::CResumingDecoder(ByteSpan data)
    : m_data(data), m_decompressor(std::make_unique<CDecompressor>(data))
{
    // Giving up here leaves the checkpoints empty, and Begin then answers Unknown for any change
    // that it cannot dismiss as None.
    if (m_decompressor->ReadHeader() != DecodeStatus::Decoded || m_decompressor->IsMultiScan() ||
        m_decompressor->Record().arith_code || !StartAndTrackState())
        return;
    FindEndMarkers();
    if (!m_endMarkers.empty())
        TakeCheckpoints();
}

CResumingDecoder::~CResumingDecoder() = default;

bool CResumingDecoder::StartAndTrackState()
{
    jpeg_decompress_struct& record = m_decompressor->Record();
    // These two pieces exist before Start, so the tracker cannot note them. It appends the others
    // behind them, and that order is the layout of each checkpoint.
    m_state = {MemoryOf(record), MemoryOf(record.marker->next_restart_num)};
    m_height = m_decompressor->Info().height;
    m_mcuHeight = record.max_v_samp_factor * DCTSIZE;
    const CAllocationTracker tracker(record, m_state);
    return m_decompressor->Start() == DecodeStatus::Decoded;
}

void CResumingDecoder::FindEndMarkers()
{
    // Two are kept because the first may be the damage itself, and the last may belong to trailing data.
    const auto rest = m_data.begin() + m_decompressor->Position();
    // A stream with a single end marker yields it twice, which does no harm: Begin asks only
    // whether all entries are touched.
    for (const auto found : {std::search(rest, m_data.end(), kEndMarker.begin(), kEndMarker.end()),
                             std::find_end(rest, m_data.end(), kEndMarker.begin(), kEndMarker.end())}) {
        const std::size_t index = found - m_data.begin();
        if (found != m_data.end())
            m_endMarkers.push_back({index, index + kEndMarker.size()});
    }
}

void CResumingDecoder::TakeCheckpoints()
{
    Bytes scratchRow(RowStride(m_decompressor->Info().width));
    std::vector<Checkpoint> checkpoints = {Capture()};
    // No scan data has been decoded yet, so the look-ahead allowance is dropped. Even a change to
    // the first byte of the scan can then resume from here.
    checkpoints.front().bytesSeen = checkpoints.front().position;
    while (RowOf(checkpoints.size() - 1) < m_height) {
        if (!m_decompressor->ReadRows({scratchRow.data(), 0}, RowOf(checkpoints.size())))
            return;
        checkpoints.push_back(Capture());
    }
    m_checkpoints = std::move(checkpoints);
}

CResumingDecoder::Effect CResumingDecoder::Begin(ByteSpan variant, ByteRange changed)
{
    m_cut = false;
    // If only byte 104 differs in a range from 100 to 110, the range shrinks to 104 up to 105. A
    // tighter range can resume later and touches fewer end markers.
    while (!changed.IsEmpty() && variant[changed.begin] == m_data[changed.begin])
        ++changed.begin;
    while (!changed.IsEmpty() && variant[changed.end - 1] == m_data[changed.end - 1])
        --changed.end;

    const std::vector<ByteRange>& skipped = m_decompressor->SkippedRanges();
    if (changed.IsEmpty() || std::any_of(skipped.begin(), skipped.end(),
                                         [changed](ByteRange range) { return range.Contains(changed); }))
        return Effect::None;

    // The search runs from the last checkpoint back, to save the most rows. One at position 500
    // with look-ahead has bytesSeen 532, so it serves a change at 532 but not at 531.
    const auto resumeAt =
        std::find_if(m_checkpoints.rbegin(), m_checkpoints.rend(),
                     [changed](const Checkpoint& c) { return c.bytesSeen <= changed.begin; });
    if (resumeAt == m_checkpoints.rend() ||
        std::all_of(m_endMarkers.begin(), m_endMarkers.end(),
                    [changed](ByteRange m) { return m.Overlaps(changed); }))
        return Effect::Unknown;
    // The last checkpoint stands after the bottom row, so the whole picture was decoded without a
    // look at the change.
    if (resumeAt == m_checkpoints.rbegin())
        return Effect::None;

    Restore(*resumeAt, variant);
    m_changed = changed;
    m_first = m_next = &*resumeAt - m_checkpoints.data();
    m_mayDiffer = true;
    return Effect::OnRows;
}

bool CResumingDecoder::DecodeMore(const PixelTarget& picture)
{
    if (!m_mayDiffer)
        return false;
    if (!m_decompressor->ReadRows(picture, RowOf(m_next + 1))) {
        m_cut = true;
        return m_mayDiffer = false;
    }
    ++m_next;
    // Equal states are not enough while changed bytes still lie ahead, since those could make the
    // decodes part again.
    const bool hasRejoined = m_decompressor->Position() >= m_changed.end && IsAt(m_checkpoints[m_next]);
    m_mayDiffer = !hasRejoined && EndRow() < m_height;
    return true;
}

CResumingDecoder::Checkpoint CResumingDecoder::Capture() const
{
    Checkpoint checkpoint;
    for (const std::span<std::uint8_t> piece : m_state)
        checkpoint.state.insert(checkpoint.state.end(), piece.begin(), piece.end());
    checkpoint.position = m_decompressor->Position();
    // At an unread marker the entropy decoder supplies zeros instead of reading on, so no
    // allowance is needed.
    const bool standsAtMarker = m_decompressor->Record().unread_marker != 0;
    checkpoint.bytesSeen = checkpoint.position + (standsAtMarker ? 0 : kLookAhead);
    return checkpoint;
}

// The bytes go back to the addresses they came from, so pointers within the saved state stay
// valid.
void CResumingDecoder::Restore(const Checkpoint& checkpoint, ByteSpan variant)
{
    const std::uint8_t* saved = checkpoint.state.data();
    for (const std::span<std::uint8_t> piece : m_state) {
        std::copy_n(saved, piece.size(), piece.data());
        saved += piece.size();
    }
    m_decompressor->Seek(variant, checkpoint.position);
}

bool CResumingDecoder::IsAt(const Checkpoint& checkpoint) const
{
    if (m_decompressor->Position() != checkpoint.position)
        return false;
    const std::uint8_t* saved = checkpoint.state.data();
    for (const std::span<std::uint8_t> piece : m_state) {
        if (!std::equal(piece.begin(), piece.end(), saved))
            return false;
        saved += piece.size();
    }
    return true;
}

int CResumingDecoder::RowOf(std::size_t checkpoint) const
{
    // The last MCU row may be cut off: with 16 rows per MCU and a height of 100, checkpoint 6 is
    // row 96 and checkpoint 7 is row 100, not 112.
    return std::min(static_cast<int>(checkpoint) * m_mcuHeight, m_height);
}

} // namespace platform
