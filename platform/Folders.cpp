/*
 * Works out the folders for the program's own files, its work files and the trash. The program
 * folder is one static path, set on first use; the user's data folder is asked of Qt at each call.
 * RedirectFolders can therefore move them by replacing that path and the environment, but not
 * paths that a caller already keeps.
 */
#include "platform/Folders.h"

#include "platform/Profile.h"
#include "platform/Text.h"

#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

Path& CurrentProgramFolder()
{
    static Path folder = [] {
        std::error_code ignored;
        return fs::read_symlink("/proc/self/exe", ignored).parent_path();
    }();
    return folder;
}

Path CreateFolder(Path folder)
{
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

Path UserDataFolder()
{
    return PathFromText(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace

Path ProgramFolder()
{
    return CurrentProgramFolder();
}

Path WritableFolder()
{
    // Making a file in a folder takes search permission as well as write permission.
    if (::faccessat(AT_FDCWD, ProgramFolder().c_str(), W_OK | X_OK, AT_EACCESS) == 0)
        return ProgramFolder();
    return CreateFolder(UserDataFolder() / kOrganisation / kApplicationTitle);
}

std::optional<Path> ProvideHomeTrash()
{
    // Only the parent is made by CreateFolder, since the trash itself gets a mode for its owner
    // alone. The mkdir fails when the trash exists, so the check at the end decides.
    const Path trash = CreateFolder(UserDataFolder()) / "Trash";
    ::mkdir(trash.c_str(), S_IRWXU);
    std::error_code ignored;
    return fs::is_directory(trash, ignored) ? std::optional(trash) : std::nullopt;
}

void RedirectFolders(const Path& root)
{
    CurrentProgramFolder() = CreateFolder(root / "program");
    qputenv("HOME", CreateFolder(root / "home").c_str());
    qputenv("XDG_DATA_HOME", CreateFolder(root / "home/.local/share").c_str());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PathText(root / "home/.config"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, PathText(root / "machine"));
}

} // namespace platform
