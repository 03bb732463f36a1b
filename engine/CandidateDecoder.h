#pragma once

#include "platform/ResumingDecoder.h"
#include "toolkit/ImageFunc.h"

#include <optional>

/// Where every run gets its candidates' pixels. It does no more work than its caller reads: rows are decoded
/// when they are asked for, and the whole candidate only when nothing less is certain to give the same
/// result.
class CCandidateDecoder {
public:
    enum class Effort { Least, AlwaysWhole };

    /// `untouched` must outlive this object. Every candidate has its length, differs from it only inside the
    /// range named with it, and stays as it is until the next one is given.
    CCandidateDecoder(const CImageFunc& imageFunc, Codec codec, ByteSpan untouched, Effort effort);

    /// Whether a candidate decodes, at any size. It needs no reference.
    bool Decodes(ByteSpan candidate, ByteRange changed);

    /// Decodes the untouched bytes. All that follows needs this to have succeeded.
    bool LoadReference();
    PixelView Reference() const { return m_reference.View(); }

    /// Makes a candidate the current one. False when it does not decode to a picture of the reference's size.
    bool Load(ByteSpan candidate, ByteRange changed);
    /// The first byte in which the current candidate's picture differs from the reference, counting padded
    /// rows.
    std::optional<std::size_t> FirstDifferentByte();
    /// The current candidate's picture, of which only the rows from `first` up to `end` may be read.
    PixelView Rows(int first, int end);
    /// A stop has ended the current candidate's decode, so its rows are partly the reference's: nothing may
    /// be concluded from them.
    bool WasCut() const { return m_resumer && m_resumer->WasCut(); }

private:
    using Effect = platform::CResumingDecoder::Effect;

    Effect Begin(ByteSpan candidate, ByteRange changed);
    bool DecodesWhole(ByteSpan data);
    bool DecodeWhole(ByteSpan data, CImageData& picture) const;
    bool DecodeMore();
    std::optional<std::size_t> CompareRows(int first, int end) const;

    const CImageFunc& m_imageFunc;
    Codec m_codec;
    ByteSpan m_untouched;
    std::optional<platform::CResumingDecoder> m_resumer;
    std::optional<bool> m_untouchedDecodes;
    CImageData m_reference;
    CImageData m_picture;
    Effect m_effect = Effect::None;
};
