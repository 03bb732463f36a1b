/*
 * Keeps one picture in step with a series of candidates by touching only rows that change. Reset
 * sets the reference; each Update decodes the candidate's differing rows over the picture and
 * copies back from the reference those that only the previous candidate had changed.
 * m_differingRows links one call to the next, so it must describe the picture exactly or be empty.
 */
#include "app/CandidatePicture.h"

#include <algorithm>

using Effect = platform::CResumingDecoder::Effect;

void CCandidatePicture::Reset(ByteSpan untouched, const IplImageHeader& decoded)
{
    m_untouched = untouched;
    m_reference = decoded;
    // The decoder was built on the old data, so the next Update has to make a new one.
    m_resumer.reset();
    m_differingRows = RowRange();
}

std::optional<RowRange> CCandidatePicture::Update(ByteSpan candidate, ByteRange changed,
                                                  IplImageHeader& picture)
{
    if (m_reference.isNull() || candidate.size() != m_untouched.size())
        return std::nullopt;
    if (!m_resumer)
        m_resumer.emplace(m_untouched);
    const Effect effect = m_resumer->Begin(candidate, changed);
    // Neither the picture nor m_differingRows has been touched yet, so the record still holds for
    // the next call.
    if (effect == Effect::Unknown)
        return std::nullopt;

    const bool isFresh = !m_differingRows || picture.size() != m_reference.size();
    if (isFresh) {
        // It is written in place, so it is copied once here.
        picture = m_reference;
        m_differingRows = RowRange();
    }
    // Stays empty unless the change has an effect on rows; the picture then ends up equal to the
    // reference.
    RowRange decoded;
    if (effect == Effect::OnRows) {
        const platform::PixelTarget target = {picture.bits(), picture.bytesPerLine()};
        while (m_resumer->DecodeMore(target)) {
        }
        decoded = {m_resumer->FirstRow(), m_resumer->EndRow()};
    }
    // If rows 40 to 60 differed before and 50 to 80 do now, ends excluded, rows 40 to 49 are put
    // back and 40 to 80 is returned.
    const RowRange before = std::exchange(*m_differingRows, decoded);
    PutBackRows(before, decoded, picture);
    return isFresh ? RowRange{0, picture.height()} : Hull(before, decoded);
}

void CCandidatePicture::PutBackRows(RowRange rows, RowRange except, IplImageHeader& picture) const
{
    const qsizetype stride = picture.bytesPerLine();
    std::uint8_t* pixels = picture.bits();
    for (int y = rows.begin; y < rows.end; ++y) {
        if (y < except.begin || y >= except.end)
            std::copy_n(m_reference.constScanLine(y), stride, pixels + y * stride);
    }
}

ByteRange CCandidatePicture::DifferingBytes(ByteSpan one, ByteSpan other)
{
    // std::equal is a memcmp, and nearly all bytes are equal.
    constexpr std::size_t kChunk = 4096;
    const auto equalIn = [&](std::size_t begin, std::size_t end) {
        return std::equal(one.begin() + begin, one.begin() + end, other.begin() + begin);
    };
    std::size_t begin = 0;
    while (begin + kChunk <= one.size() && equalIn(begin, begin + kChunk))
        begin += kChunk;
    while (begin < one.size() && one[begin] == other[begin])
        ++begin;
    if (begin == one.size())
        return {};
    // For 20000 bytes that differ at 5000 and 9000, begin stops at 5000, end falls in chunks to
    // 11808 and then bytewise to 9001.
    std::size_t end = one.size();
    while (end - begin > kChunk && equalIn(end - kChunk, end))
        end -= kChunk;
    // Needs no lower bound, since the byte at begin is known to differ.
    while (one[end - 1] == other[end - 1])
        --end;
    return {begin, end};
}
