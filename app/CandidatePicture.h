#pragma once

#include "platform/ResumingDecoder.h"
#include "toolkit/ImageFunc.h"

#include <optional>

/// The picture of one candidate of the opened data after another. Of each it decodes only the rows in which
/// it differs from the untouched data, and puts back those in which the one before differed, wherever that is
/// certain to give the picture of a whole decode.
class CCandidatePicture {
public:
    /// Starts anew with the untouched data, which must outlive this object or the next start, and their
    /// picture as the built-in decoder gives it; a null one when there is none.
    void Reset(ByteSpan untouched, const IplImageHeader& decoded);
    /// The picture no longer is what the last update left.
    void Forget() { m_differingRows.reset(); }

    /// Makes `picture`, which the last update left unless it has been forgotten since, that of `candidate`.
    /// `changed` holds every byte in which the candidate differs from the untouched data. Returns the rows
    /// that changed; nothing, with the picture as it was, when only a whole decode can tell.
    std::optional<RowRange> Update(ByteSpan candidate, ByteRange changed, IplImageHeader& picture);

    /// From the first to the last byte in which two spans of one length differ.
    static ByteRange DifferingBytes(ByteSpan one, ByteSpan other);

private:
    void PutBackRows(RowRange rows, RowRange except, IplImageHeader& picture) const;

    ByteSpan m_untouched;
    IplImageHeader m_reference;
    std::optional<platform::CResumingDecoder> m_resumer; ///< Made at the first update.
    /// Where the picture differs from the reference; nothing while that is not known.
    std::optional<RowRange> m_differingRows;
};
