#pragma once

// Reading, writing and inspecting files. Nothing here throws or prints: a failure comes back with its reason.

#include "platform/Types.h"

#include <QDateTime>

#include <atomic>
#include <limits>
#include <optional>
#include <string_view>

namespace platform {

/// Byte positions are signed 32-bit values throughout the program.
constexpr std::size_t kMaxFileSize = std::numeric_limits<std::int32_t>::max();

enum class ReadError { None, CannotOpen, TooLarge, CannotRead };

struct [[nodiscard]] FileContents {
    Bytes bytes;
    ReadError error = ReadError::None;
    QString reason;

    explicit operator bool() const { return error == ReadError::None; }
};

struct FileStatus {
    std::int64_t size = 0;
    QDateTime created; ///< Invalid where the file system keeps none.
    QDateTime modified;
    QDateTime accessed;
    std::filesystem::perms permissions = std::filesystem::perms::none;
};

struct FolderEntry {
    Path path;
    bool isFolder = false;
};

/// Reads a whole regular file. One that is longer than `maxSize` is refused without being read. Another
/// thread can make a long read fail early by raising `stop`.
FileContents ReadFile(const Path& path, std::size_t maxSize = kMaxFileSize,
                      const std::atomic<bool>& stop = false);
/// Reads the first `count` bytes of a regular file, or all of a shorter one.
FileContents ReadFileHead(const Path& path, std::size_t count);

/// The one way to write a file that matters to the user: beside the target, to the disk, then renamed.
/// Whatever happens, the path holds either the old file or the new one.
Outcome SaveFile(const Path& path, ByteSpan bytes);
/// For files that can be made again: no flush to the disk. A failure leaves no partial file.
Outcome WriteWorkFile(const Path& path, ByteSpan bytes);
/// Creates the file when it is missing.
Outcome AppendToFile(const Path& path, ByteSpan bytes);
/// Destroys what a regular file holds: every byte becomes `filler`, in place and on the disk. A link is
/// refused.
Outcome OverwriteFile(const Path& path, std::uint8_t filler);

/// True when both paths lead to one existing file, however they are spelled or linked.
bool IsSameFile(const Path& first, const Path& second);
/// Moves a file to the desktop's trash. It is never deleted instead.
bool MoveToTrash(const Path& path);

std::optional<FileStatus> GetFileStatus(const Path& path);
/// Sets the modification and the access time. Linux has no way to set the creation time.
Outcome SetFileTimes(const Path& path, const QDateTime& modified, const QDateTime& accessed);

/// The regular files and real sub-folders of a folder, in name order. Links to folders are left out.
std::vector<FolderEntry> ListFolder(const Path& folder);

/// Deletes the regular files of a folder that their owner may write, and the links to such files; the
/// files that are linked, read-only files and sub-folders stay.
void DeleteWritableFiles(const Path& folder);

/// Creates a sub-folder whose name is `prefix` and six characters that no other folder there has, and puts
/// its path in `made`.
Outcome MakeUniqueFolder(const Path& parent, std::string_view prefix, Path& made);

/// An exclusive hold on a folder for as long as the object lives: while one holds it, no other can take it,
/// in this process or another. It is never waited for. The system lets go of it when the process ends,
/// however it ends, so a hold cannot outlive its holder. Where the file system refuses locks, the folder is
/// held all the same, but others are not kept out.
///
/// What is done through the hold is done in the folder that was opened, whatever its name leads to by
/// then: another who may write beside it cannot lead it elsewhere by putting a link in its place.
class CFolderLock {
public:
    CFolderLock() = default;
    /// Takes the hold, unless another has it or the folder cannot be opened. A link is not followed.
    explicit CFolderLock(const Path& folder);
    /// On the real sub-folder `name` of the folder that `parent` holds.
    CFolderLock(const CFolderLock& parent, const Path& name);
    ~CFolderLock();
    CFolderLock(CFolderLock&& other) noexcept;
    CFolderLock& operator=(CFolderLock&& other) noexcept;

    /// True when the hold was taken and the folder at `folder`, not followed if it is a link, is still the
    /// one that it was taken on, not one made anew after it was removed.
    bool Holds(const Path& folder) const;
    /// False where the file system refuses locks.
    bool KeepsOthersOut() const { return m_keepsOthersOut; }

    /// The names in the folder, in no order.
    std::vector<Path> Names() const;
    bool HasFile(const Path& name) const;
    /// A new empty file that nobody may write.
    Outcome AddReadOnlyFile(const Path& name) const;
    void RemoveFile(const Path& name) const;
    /// As the function of that name does.
    void DeleteWritableFiles() const;
    /// Removes the folder when it is empty and `folder` still names it.
    void RemoveFolder(const Path& folder) const;

private:
    explicit CFolderLock(int handle);
    bool IsNamedBy(int parent, const Path& name) const;
    void Release();

    int m_handle = -1;
    bool m_keepsOthersOut = false;
};

} // namespace platform
