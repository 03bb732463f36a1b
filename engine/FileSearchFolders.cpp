// The two searches that give every file of a folder tree a result record.

#include "engine/FileSearch.h"
#include "engine/SearchLog.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"

#include <algorithm>

using platform::FileContents;
using platform::ReadError;

namespace {

/// The bytes that are scanned between two looks at the stop flag.
constexpr std::size_t kSliceSize = std::size_t{1} << 20;
constexpr std::uint8_t kStuffedFF[] = {0xFF, 0x00};

CFileJpeg NewRecord(const Path& path)
{
    CFileJpeg record;
    record.path = path;
    record.status = platform::GetFileStatus(path).value_or(platform::FileStatus());
    record.modified = CKesodraw::TimeToOleTime(record.status.modified);
    return record;
}

/// A file that is too large to be read keeps its true size: listed as empty, it would invite its deletion.
std::int64_t SizeOf(const FileContents& contents, const CFileJpeg& record)
{
    return contents.error == ReadError::TooLarge ? record.status.size : std::ssize(contents.bytes);
}

} // namespace

void CFileSearch::BrokenJpegThread(ISearchListener& listener)
{
    RunSearch(listener, &CFileSearch::SearchBrokenJpeg);
    listener.OnSearchDone();
}

void CFileSearch::PossibleImageThread(ISearchListener& listener)
{
    RunSearch(listener, &CFileSearch::SearchPossibleImages);
    listener.OnSearchDone();
}

void CFileSearch::SearchBrokenJpeg()
{
    InspectEachFile("破損JPEGﾌｧｲﾙ検索", [this](CFileJpeg& record) {
        const FileContents contents = platform::ReadFile(record.path, platform::kMaxFileSize, m_stop);
        record.size = SizeOf(contents, record);
        if (contents)
            Judge(contents.bytes, record);
    });
}

void CFileSearch::SearchPossibleImages()
{
    InspectEachFile("画像の可能性のあるﾃﾞｰﾀの検索",
                    [this](CFileJpeg& record) { InspectFile(record, m_decodeCheck); });
}

void CFileSearch::InspectEachFile(const QString& title, const std::function<void(CFileJpeg&)>& inspect)
{
    const CSearchLog log(title);
    std::size_t done = 0;
    for (const Path& path : m_files) {
        if (m_stop)
            return;
        log.WriteInspection(platform::PathText(path));
        CFileJpeg record = NewRecord(path);
        inspect(record);
        // A stop may have cut the inspection short, and half a verdict is a wrong one.
        if (m_stop)
            return;
        m_results.push_back(std::move(record));
        m_listener->OnSearchAdd(m_results.back());
        m_listener->OnSearchProgress(static_cast<int>(++done * 100 / m_files.size()), path);
    }
    log.WriteEnd();
}

void CFileSearch::InspectFile(CFileJpeg& record, bool decodeCheck)
{
    const FileContents contents = platform::ReadFile(record.path, kMaxInspectedSize, m_stop);
    record.size = SizeOf(contents, record);
    if (!contents) {
        record.verdict = contents.error == ReadError::TooLarge ? Verdict::Huge : Verdict::Unopenable;
        return;
    }
    if (decodeCheck)
        Judge(contents.bytes, record);
    else
        record.verdict = Verdict::Unchecked;
    for (int i = 0; i < kPatternCount; ++i)
        record.hits[i] = m_patterns[i].enabled ? CountPattern(m_patterns[i], contents.bytes) : 0;
}

void CFileSearch::Judge(ByteSpan data, CFileJpeg& record)
{
    bool filledRows = false;
    if (const std::optional<Verdict> verdict = DecodeAndLocate(data, record.damageRatio, &filledRows)) {
        record.decoded = true;
        // Rows filled in for want of data are flat, and the locator sees no edge in them.
        record.verdict = filledRows ? Verdict::Damaged : *verdict;
        return;
    }
    bool disguised = true;
    VisitSlices(data, std::size(kStuffedFF),
                [&](ByteSpan slice) { disguised = disguised && LacksStuffedFF(slice); });
    record.verdict = disguised ? Verdict::Disguised : Verdict::Unopenable;
}

bool CFileSearch::LacksStuffedFF(ByteSpan data)
{
    return std::search(data.begin(), data.end(), std::begin(kStuffedFF), std::end(kStuffedFF)) == data.end();
}

int CFileSearch::CountPattern(const CSearchPattern& pattern, ByteSpan data) const
{
    int count = 0;
    VisitSlices(data, pattern.bytes.size(), [&](ByteSpan slice) { count += pattern.CountIn(slice); });
    return count;
}

/// Goes through the data until a stop, in slices that overlap so that each occurrence of a pattern lies in
/// exactly one of them.
void CFileSearch::VisitSlices(ByteSpan data, std::size_t patternSize,
                              const std::function<void(ByteSpan)>& visit) const
{
    for (std::size_t start = 0; start < data.size() && !m_stop; start += kSliceSize)
        visit(data.subspan(start, std::min(kSliceSize + patternSize - 1, data.size() - start)));
}
