#include "platform/Text.h"
#include "platform/Volumes.h"
#include "toolkit/Kesodraw.h"

namespace fs = std::filesystem;

namespace {

void AppendFiles(const Path& folder, bool withSubfolders, std::vector<Path>& files)
{
    for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
        if (!entry.isFolder)
            files.push_back(entry.path);
        else if (withSubfolders)
            AppendFiles(entry.path, true, files);
    }
}

std::vector<Path> FilterByEnding(std::vector<Path> files, const QString& ending, bool wanted)
{
    std::erase_if(files, [&](const Path& file) {
        return CKesodraw::EndsWith(platform::PathText(file), ending) != wanted;
    });
    return files;
}

} // namespace

Path CKesodraw::FindFileInFolder(const Path& folder, const Path& name)
{
    Path found;
    for (const Path& file : ListFiles(folder, false)) {
        if (file.filename() == name)
            return file;
        if (found.empty() && platform::IsSameName(file.filename(), name))
            found = file;
    }
    return found;
}

std::vector<Path> CKesodraw::ListFilesRecursive(const Path& folder)
{
    std::vector<Path> files = ListFiles(folder, true);
    for (Path& file : files)
        file = file.filename();
    return files;
}

std::vector<Path> CKesodraw::ListSubfolders(const Path& folder)
{
    std::vector<Path> names;
    for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
        if (entry.isFolder)
            names.push_back(entry.path.filename());
    }
    return names;
}

std::vector<Path> CKesodraw::ListFiles(const Path& folder, bool withSubfolders)
{
    std::vector<Path> files;
    AppendFiles(folder, withSubfolders, files);
    return files;
}

std::vector<Path> CKesodraw::ListFilesWithExtension(const Path& folder, const QString& ending,
                                                    bool withSubfolders)
{
    return FilterByEnding(ListFiles(folder, withSubfolders), ending, true);
}

std::vector<Path> CKesodraw::ListFilesWithoutExtension(const Path& folder, const QString& ending,
                                                       bool withSubfolders)
{
    return FilterByEnding(ListFiles(folder, withSubfolders), ending, false);
}

Path CKesodraw::FindRemovableDrive()
{
    const std::vector<Path> volumes = platform::RemovableVolumes();
    return volumes.empty() ? Path() : volumes.front();
}

Path CKesodraw::GetSpecialFolder(QStandardPaths::StandardLocation location)
{
    return platform::PathFromText(QStandardPaths::writableLocation(location));
}

Outcome CKesodraw::DumpRootListing()
{
    // Not ListFolder, which leaves out the links that a root folder is full of.
    std::string listing;
    std::error_code error;
    for (fs::directory_iterator it("/", error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        listing +=
            (it->is_directory(ignored) ? "Directory " : "File ") + it->path().filename().string() + '\n';
    }
    return WriteBufferToFile(Bytes(listing.begin(), listing.end()), "test1.txt");
}
