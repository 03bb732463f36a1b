/*
 * Reads and writes whole files and prepares folders. LoadKeyList takes its lines from
 * LoadLineList, which decodes CP932 text, and CopyFileData holds the whole source in memory before
 * it passes it to WriteBufferToFile.
 */
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Markers.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"

namespace fs = std::filesystem;

Path CKesodraw::GetExeFolder()
{
    return platform::ProgramFolder() / "";
}

QStringList CKesodraw::LoadLineList(const Path& path)
{
    std::error_code ignored;
    // A missing file is created empty; if that fails, the list is empty as well.
    if (!fs::exists(path, ignored) && !platform::AppendToFile(path, {}))
        return {};
    QStringList lines = platform::FromCp932(platform::ReadFile(path).bytes).replace("\r\n", "\n").split('\n');
    // A final line break leaves an empty last part, which is no line. An empty file splits into
    // one empty string, so last() has an element to look at.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList CKesodraw::LoadKeyList(const Path& path)
{
    QStringList keys;
    QString key;
    QString rest;
    for (const QString& line : LoadLineList(path)) {
        SplitAtComma(line, key, rest);
        keys.append(key);
    }
    return keys;
}

Outcome CKesodraw::WriteBufferToFile(ByteSpan bytes, const Path& path)
{
    return platform::SaveFile(path, bytes);
}

Outcome CKesodraw::CopyFileData(const Path& source, const Path& destination)
{
    if (platform::IsSameFile(source, destination))
        return {};
    const platform::FileContents contents = platform::ReadFile(source);
    if (!contents)
        return Outcome::Failure(platform::PathText(source) + ": " + contents.reason);
    return WriteBufferToFile(contents.bytes, destination);
}

bool CKesodraw::CreateFolderPath(const Path& path)
{
    std::error_code error;
    // With a trailing separator has_filename is false, so an existing folder is refused only when
    // it is named without one.
    if (path.has_filename() && fs::exists(path, error))
        return false;
    fs::create_directories(path, error);
    // create_directories also returns false for a folder that was there already, so the outcome is
    // read from the disk.
    return fs::is_directory(path, error);
}

void CKesodraw::DeleteFilesInFolder(const Path& folder)
{
    // The system would delete a read-only file, but the user has marked it as one to keep.
    platform::DeleteWritableFiles(folder);
}

bool CKesodraw::HasJpegSignature(const Path& path)
{
    // The comparison includes the length, so a file shorter than the marker does not match.
    return std::ranges::equal(platform::ReadFileHead(path, markers::kStartMarker.size()).bytes,
                              markers::kStartMarker);
}
