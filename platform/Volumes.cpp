#include "platform/Volumes.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <QStorageInfo>

#include <algorithm>

namespace platform {
namespace {

bool IsRemovable(const Path& device)
{
    std::error_code ignored;
    const Path block = "/sys/class/block" / std::filesystem::canonical(device, ignored).filename();
    // A partition has no flag of its own; that of its disk lies one level up.
    const Path disk = std::filesystem::exists(block / "partition", ignored) ? block / ".." : block;
    return ReadFileHead(disk / "removable", 1).bytes == Bytes{'1'};
}

} // namespace

std::vector<Path> RemovableVolumes()
{
    std::vector<Path> roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (IsRemovable(volume.device().toStdString()))
            roots.push_back(PathFromText(volume.rootPath()));
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

} // namespace platform
