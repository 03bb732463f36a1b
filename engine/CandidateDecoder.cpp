#include "engine/CandidateDecoder.h"

#include <algorithm>

CCandidateDecoder::CCandidateDecoder(const CImageFunc& imageFunc, Codec codec, ByteSpan untouched,
                                     Effort effort)
    : m_imageFunc(imageFunc), m_codec(codec), m_untouched(untouched)
{
    if (codec == Codec::BuiltIn && effort == Effort::Least)
        m_resumer.emplace(untouched);
}

bool CCandidateDecoder::Decodes(ByteSpan candidate, ByteRange changed)
{
    const Effect effect = Begin(candidate, changed);
    if (effect != Effect::None)
        return effect == Effect::OnRows || DecodesWhole(candidate);
    if (!m_untouchedDecodes)
        m_untouchedDecodes = DecodesWhole(m_untouched);
    return *m_untouchedDecodes;
}

bool CCandidateDecoder::LoadReference()
{
    return DecodeWhole(m_untouched, m_reference);
}

bool CCandidateDecoder::Load(ByteSpan candidate, ByteRange changed)
{
    m_effect = Begin(candidate, changed);
    if (m_effect != Effect::Unknown)
        return true;

    const auto hasReferenceSize = [this](const auto& picture) {
        return picture.width == m_reference.width && picture.height == m_reference.height;
    };
    if (m_codec == Codec::BuiltIn) {
        // One changed byte of the frame header can ask for most of a gigabyte, for a picture that is then
        // skipped.
        const std::optional<platform::JpegInfo> info = platform::ReadJpegInfo(candidate);
        if (!info || !hasReferenceSize(*info))
            return false;
    }
    return DecodeWhole(candidate, m_picture) && hasReferenceSize(m_picture);
}

std::optional<std::size_t> CCandidateDecoder::FirstDifferentByte()
{
    if (m_effect == Effect::None)
        return std::nullopt;
    if (m_effect == Effect::Unknown)
        return CompareRows(0, m_reference.height);

    for (int row = m_resumer->FirstRow(); row < m_resumer->EndRow() || DecodeMore();
         row = m_resumer->EndRow()) {
        if (const std::optional<std::size_t> index = CompareRows(row, m_resumer->EndRow()))
            return index;
    }
    return std::nullopt;
}

PixelView CCandidateDecoder::Rows(int first, int end)
{
    if (m_effect == Effect::Unknown)
        return m_picture.View();
    if (m_effect == Effect::None || end <= m_resumer->FirstRow())
        return Reference();

    while (m_resumer->EndRow() < end && DecodeMore()) {
    }
    for (int y = first; y < end; ++y) {
        if (y < m_resumer->FirstRow() || y >= m_resumer->EndRow()) {
            const ByteSpan row = Reference().Row(y);
            std::copy(row.begin(), row.end(), m_picture.pixels.begin() + y * Reference().stride);
        }
    }
    return m_picture.View();
}

CCandidateDecoder::Effect CCandidateDecoder::Begin(ByteSpan candidate, ByteRange changed)
{
    return m_resumer ? m_resumer->Begin(candidate, changed) : Effect::Unknown;
}

bool CCandidateDecoder::DecodesWhole(ByteSpan data)
{
    return m_codec == Codec::BuiltIn ? CImageFunc::TestDecodeIjl(data)
                                     : m_imageFunc.DecodeToImageData(data, m_picture, m_codec);
}

bool CCandidateDecoder::DecodeWhole(ByteSpan data, CImageData& picture) const
{
    if (!m_imageFunc.DecodeToImageData(data, picture, m_codec))
        return false;
    CImageFunc::MakeTrueColour(picture);
    return true;
}

bool CCandidateDecoder::DecodeMore()
{
    m_picture.Allocate(m_reference.width, m_reference.height);
    return m_resumer->DecodeMore({m_picture.pixels.data(), m_picture.Stride()});
}

std::optional<std::size_t> CCandidateDecoder::CompareRows(int first, int end) const
{
    const PixelView reference = Reference();
    const PixelView picture = m_picture.View();
    for (int y = first; y < end; ++y) {
        const ByteSpan row = reference.Row(y);
        // std::equal is a memcmp and std::mismatch is not, and nearly all rows are equal.
        if (!std::equal(row.begin(), row.end(), picture.At(0, y)))
            return &*std::mismatch(row.begin(), row.end(), picture.At(0, y)).first - reference.pixels;
    }
    return std::nullopt;
}
