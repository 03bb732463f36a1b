#pragma once

#include "toolkit/ImageFunc.h"
#include "toolkit/JpegHeader.h"

#include <QStringList>

/// Cuts data into headers at every FF byte, and closes, thins out, writes and decodes such lists. No segment
/// length is trusted, so damaged data splits as well as sound data; but an FF within a table starts a header
/// too, which is why a thinned list must be checked.
class CJpegHeaderList {
public:
    /// How the data of the last split ended.
    enum class SplitFlag {
        Ordinary = 0,
        CameraTailDropped = 20, ///< Bytes followed the end of a picture that has a thumbnail.
        EndMarkerSupplied = 30,
    };

    enum class Extent {
        FirstPicture, ///< Up to the end marker that balances the start markers before it.
        AllData,
    };

    // Splitting and serialising (JpegHeaderList.cpp)

    /// Splits m_rawData into m_headers. Without data it fails, and the headers stay as they were.
    bool SplitData(Extent extent = Extent::FirstPicture);
    SplitFlag LastSplitFlag() const { return m_splitFlag; }
    /// True when the last split ended at the end of a picture that bytes followed, and left them out.
    bool LastSplitLeftTail() const { return m_leftTail; }
    /// True when m_headers ended with an end marker already; otherwise it does now.
    bool EnsureEndMarker();
    void FreeData();

    /// The header's data holds no FF and is not borrowed from `list`.
    static void AddHeader(CJpegHeaders& list, const CJpegHeader& header);
    static void ClearList(CJpegHeaders& list);
    static void CopyList(const CJpegHeaders& source, CJpegHeaders& target) { target = source; }
    static std::size_t TotalSize(const CJpegHeaders& list);
    /// An empty list is not written. A failure leaves the old file whole.
    static Outcome WriteToFile(const CJpegHeaders& list, const Path& path);
    CImageFunc::DecodeStatus DecodeList(const CJpegHeaders& list) const;

    // Leaving out what display does not need (JpegHeaderListOptimize.cpp)

    /// Takes the markers to keep as hex text, such as "FFD8".
    void LoadKeepMarkers(const QStringList& codes);
    bool IsKeepMarker(const CJpegHeader& header) const;
    bool IsKeepMarkerCode(std::uint8_t first, std::uint8_t second) const;
    /// Fills `target` with the kept headers up to the first end marker, and returns a log of the others.
    /// `isFollowed`: the data that `source` was split from goes on after it, and that is left out as well.
    QString Optimize(const CJpegHeaders& source, CJpegHeaders& target, bool isFollowed = false) const;

    static bool HasTwoImages(const CJpegHeaders& list);
    /// Makes a picture of what lies between the first two end markers: of a camera file, the one that follows
    /// the thumbnail. Fails when there is no second end marker.
    static bool ExtractFollowingImage(const CJpegHeaders& source, CJpegHeaders& target);

    Bytes m_rawData;
    CJpegHeaders m_headers;
    /// The decoder of DecodeList.
    Codec m_codec = Codec::BuiltIn;

private:
    SplitFlag SplitIntoHeaders(Extent extent);

    SplitFlag m_splitFlag = SplitFlag::Ordinary;
    bool m_leftTail = false;
    CImageFunc m_imageFunc;
    std::vector<std::uint32_t> m_keepTable;
};
