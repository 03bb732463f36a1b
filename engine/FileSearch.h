#pragma once

#include "engine/SearchListener.h"
#include "toolkit/ImageFunc.h"

#include <QPoint>

#include <atomic>
#include <functional>

class CSearchLog;

/// The values are those of the setting "JPEG_RADKAKU".
enum class ExtensionMode { Only = 0, All = 1, AllBut = 2 };

/// Which files of a folder tree a search takes.
struct ExtensionFilter {
    ExtensionMode mode = ExtensionMode::All;
    QString extension;
    QString excludedExtension;
};

struct JoinOptions {
    bool skipWithoutMarkers = false; ///< Leaves out the files in which none of the fixed patterns occurs.
    bool saveEveryCandidate = false; ///< Writes each new best candidate as a work file.
    bool detailedLog = false;        ///< Logs every order that is tried.
};

/// The best result of the continuation search.
struct JoinCandidate {
    Bytes bytes;
    QString orderName;
    int damageRatio = 0;
};

/// The three searches through a folder tree, and the damage locator that they judge pictures with.
///
/// One search runs at a time. Its owner fills in the settings, calls BeginSearch, runs a thread procedure on
/// a worker, and calls EndSearch at the end report. In between it may only call RequestStop.
class CFileSearch {
public:
    /// The largest file that the possible-image-data search reads.
    static constexpr std::size_t kMaxInspectedSize = std::size_t{128} << 20;
    /// The largest joined candidate.
    static constexpr std::size_t kMaxJoinedSize = kMaxInspectedSize + 24;
    static constexpr std::size_t kMaxFragments = 64;

    CFileSearch();

    Codec m_codec = Codec::BuiltIn;
    Path m_folder;
    ExtensionFilter m_filter;
    std::array<CSearchPattern, kPatternCount> m_patterns;
    bool m_decodeCheck = false;
    JoinOptions m_joinOptions;

    // The life of a search, and the walks (FileSearch.cpp)

    /// The only place where the stop flag is cleared, so that no stop is lost.
    void BeginSearch();
    void EndSearch() { m_searching = false; }
    bool IsSearching() const { return m_searching; }
    void RequestStop() { m_stop = true; }

    /// Each walk appends to the file list, depth first and in name order, and returns the list's length.
    int CollectAllFiles(const Path& folder);
    int CollectFilesWithExt(const Path& folder, const QString& extension);
    int CollectFilesWithoutExt(const Path& folder, const QString& extension);
    /// The path is taken in lower case, the extension as it is.
    static bool EndsWithExt(const Path& path, const QString& extension);
    /// Removes the file under every name that it has in the list.
    void RemoveFromList(const Path& path);

    // The broken-JPEG and the possible-image-data search (FileSearchFolders.cpp)

    void BrokenJpegThread(ISearchListener& listener);
    void PossibleImageThread(ISearchListener& listener);
    const std::vector<CFileJpeg>& Results() const { return m_results; }
    void DeleteResults() { m_results = std::vector<CFileJpeg>(); }
    /// True when no FF is followed by 00, as it is all over the picture data of a JPEG.
    static bool LacksStuffedFF(ByteSpan data);

    // The continuation search (FileSearchJoin.cpp)

    /// Copies the bytes that every candidate of the next search begins with; `path` is the file they come
    /// from. False when they are too many, or memory is short.
    [[nodiscard]] bool SetHead(ByteSpan bytes, const Path& path);
    void ContinuationThread(ISearchListener& listener);
    /// Nothing while the last search has accepted no candidate.
    const std::optional<JoinCandidate>& Best() const { return m_best; }
    std::optional<JoinCandidate> TakeBest();

    // The damage locator (FileSearchLocator.cpp)

    /// True for a damaged picture, with the block where the damage begins; else the point is (100, 100).
    /// `ratio` is the share of the columns, in per mille, whose strongest edge lies on one of the four
    /// commonest rows.
    static bool LocateDamage(PixelView picture, QPoint& point, int& ratio);
    /// The verdict, from the index of each column's strongest block boundary. Only damage sets the point.
    static bool FindDamageRow(std::span<const int> strongest, QPoint& point, int& ratio);
    /// Moves the point left, to the last smooth block of its row, if that lies before it.
    static QPoint RefineDamageColumn(PixelView picture, QPoint point);

private:
    /// What the continuation search works with. It is given up when the search ends.
    struct JoinWork {
        Path baseName;
        Bytes data; ///< The head, then the fragments of the order being tried.
        std::size_t headSize = 0;
        std::vector<Bytes> fragments;
        std::vector<bool> available;
        QString orderName;
        std::int64_t counter = 0; ///< The orders tried so far.
        QString saveFailure;
    };

    void RunSearch(ISearchListener& listener, void (CFileSearch::*search)());
    int CollectFiles();
    int Walk(const Path& folder, const std::function<bool(const Path&)>& takes);

    void SearchBrokenJpeg();
    void SearchPossibleImages();
    void InspectEachFile(const QString& title, const std::function<void(CFileJpeg&)>& inspect);
    void InspectFile(CFileJpeg& record, bool decodeCheck);
    void Judge(ByteSpan data, CFileJpeg& record);
    int CountPattern(const CSearchPattern& pattern, ByteSpan data) const;
    void VisitSlices(ByteSpan data, std::size_t patternSize,
                     const std::function<void(ByteSpan)>& visit) const;

    void SearchContinuationData();
    void RegisterFragments(const CSearchLog& log);
    bool HoldsFixedPattern(ByteSpan data) const;
    void SearchFragmentOrders(std::span<int> order, const CSearchLog& log);
    void TryFragmentOrder(std::span<int> order, std::size_t level, int fragment, const CSearchLog& log);
    bool AssembleCandidate(std::span<const int> order);
    void JudgeCandidate();
    void SaveCandidate();
    void ReportJoin(FragmentStatus status, int value = 0) const;

    /// Decodes the data and runs the locator; nothing when it does not decode.
    std::optional<Verdict> DecodeAndLocate(ByteSpan data, int& ratio, bool* filledRows = nullptr);

    bool m_searching = false;
    std::atomic<bool> m_stop = false;
    ISearchListener* m_listener = nullptr;
    CImageFunc m_imageFunc;
    CImageData m_picture;
    std::vector<Path> m_files;
    std::vector<CFileJpeg> m_results;
    JoinWork m_join;
    std::optional<JoinCandidate> m_best;
};
