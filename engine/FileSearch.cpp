/*
 * Gives the folder searches their common course: it fills the file list, runs the search step
 * handed to it, then frees the working memory, even when memory has run out. The owner sets the
 * filter and calls BeginSearch first; the walks and the decode step work on members that the
 * searches share. The stop flag is polled between folder entries, so a stopped walk leaves a
 * partial list, which RunSearch then does not search.
 */
#include "engine/FileSearch.h"

#include "platform/JpegCodec.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"

#include <new>

CFileSearch::CFileSearch()
{
    m_patterns[kStartMarker].bytes = {0xFF, 0xD8};
    m_patterns[kEndMarker].bytes = {0xFF, 0xD9};
    m_patterns[kStuffedByte].bytes = {0xFF, 0x00};
    m_patterns[kExifHeader].bytes = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I'};
}

void CFileSearch::BeginSearch()
{
    m_searching = true;
    m_stop = false;
}

/// All of a thread procedure but its end report.
void CFileSearch::RunSearch(ISearchListener& listener, void (CFileSearch::*search)())
{
    m_listener = &listener;
    bool outOfMemory = false;
    const platform::CDecodeStopScope stopDecodes(m_stop);
    try {
        const int total = CollectFiles();
        // A stop during the walk can leave the list empty too, so the message needs both
        // conditions.
        if (!m_stop && total == 0)
            listener.OnSearchMessage("指定ﾌｫﾙﾀﾞに指定条件ﾌｧｲﾙが見つかりません");
        else if (!m_stop)
            (this->*search)();
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    }
    // The memory goes back first, because the reports that are still to come need a little.
    m_files = std::vector<Path>();
    m_picture = CImageData();
    m_join = JoinWork();
    if (outOfMemory)
        listener.OnSearchMessage("ﾒﾓﾘが足りないため、検索を中止しました。");
}

int CFileSearch::CollectFiles()
{
    m_files.clear();
    if (m_filter.mode == ExtensionMode::Only)
        return CollectFilesWithExt(m_folder, m_filter.extension);
    if (m_filter.mode == ExtensionMode::AllBut)
        return CollectFilesWithoutExt(m_folder, m_filter.excludedExtension);
    return CollectAllFiles(m_folder);
}

int CFileSearch::CollectAllFiles(const Path& folder)
{
    return Walk(folder, [](const Path&) { return true; });
}

int CFileSearch::CollectFilesWithExt(const Path& folder, const QString& extension)
{
    return Walk(folder, [&extension](const Path& path) { return EndsWithExt(path, extension); });
}

int CFileSearch::CollectFilesWithoutExt(const Path& folder, const QString& extension)
{
    return Walk(folder, [&extension](const Path& path) { return !EndsWithExt(path, extension); });
}

// The recursive call's count is ignored because every level appends to the same m_files; the count
// returned covers the whole list, including entries from earlier walks.
int CFileSearch::Walk(const Path& folder, const std::function<bool(const Path&)>& takes)
{
    for (platform::FolderEntry& entry : platform::ListFolder(folder)) {
        if (m_stop)
            break;
        if (entry.isFolder)
            Walk(entry.path, takes);
        else if (takes(entry.path))
            m_files.push_back(std::move(entry.path));
    }
    return static_cast<int>(m_files.size());
}

bool CFileSearch::EndsWithExt(const Path& path, const QString& extension)
{
    return CKesodraw::EndsWith(platform::PathText(path), extension);
}

void CFileSearch::RemoveFromList(const Path& path)
{
    // Once a stop is requested the predicate is false for the files left, so they stay listed
    // without being compared.
    std::erase_if(m_files, [&](const Path& listed) { return !m_stop && platform::IsSameFile(listed, path); });
}

std::optional<Verdict> CFileSearch::DecodeAndLocate(ByteSpan data, int& ratio, bool* filledRows)
{
    if (!m_imageFunc.DecodeToImageData(data, m_picture, m_codec, filledRows))
        return std::nullopt;
    // The locator reads three bytes per pixel, so the conversion has to come first.
    CImageFunc::MakeTrueColour(m_picture);
    QPoint point;
    return LocateDamage(m_picture.View(), point, ratio) ? Verdict::Damaged : Verdict::Sound;
}
