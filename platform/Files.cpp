#include "platform/Files.h"

#include "platform/Folders.h"
#include "platform/Text.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <tuple>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;
constexpr std::size_t kReadStep = std::size_t{4} << 20;

QString ReasonOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "ﾌｧｲﾙまたはﾌｫﾙﾀﾞが見つかりません";
    case EACCES:
    case EPERM:
        return "ｱｸｾｽが拒否されました";
    case EROFS:
        return "読み取り専用のﾃﾞｨｽｸです";
    case ENOSPC:
    case EDQUOT:
        return "ﾃﾞｨｽｸの空き容量が足りません";
    case EFBIG:
        return "ﾌｧｲﾙが大きすぎます";
    case EISDIR:
        return "通常のﾌｧｲﾙではありません";
    case ENOMEM:
        return "ﾒﾓﾘが足りません";
    case EIO:
        return "ﾃﾞｨｽｸの読み書きに失敗しました";
    case EILSEQ:
        return "ﾌｧｲﾙ名に使えない文字があります";
    default:
        return QString("予期しないｴﾗｰです (%1)").arg(error);
    }
}

Outcome FailureOf(int error)
{
    return Outcome::Failure(ReasonOf(error));
}

class CDescriptor {
public:
    // Without O_NONBLOCK, opening a named pipe would wait for ever.
    CDescriptor(const Path& path, int flags)
        : m_handle(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kNewFileMode))
    {
    }
    ~CDescriptor()
    {
        if (IsOpen())
            ::close(m_handle);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    bool IsOpen() const { return m_handle >= 0; }
    int Handle() const { return m_handle; }

private:
    int m_handle;
};

std::vector<Path> NamesAt(int folder)
{
    std::vector<Path> names;
    // The listing takes its handle over; a copy shares the position of the original, so it starts anew.
    const int handle = ::dup(folder);
    DIR* listing = handle >= 0 ? ::fdopendir(handle) : nullptr;
    if (listing == nullptr) {
        if (handle >= 0)
            ::close(handle);
        return names;
    }
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

/// Only names of the open folder are deleted: the type and the permissions are those of a linked file,
/// but what goes is the link.
void DeleteWritableFilesAt(int folder)
{
    for (const Path& name : NamesAt(folder)) {
        struct stat status = {};
        if (::fstatat(folder, name.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode) &&
            (status.st_mode & S_IWUSR) != 0)
            ::unlinkat(folder, name.c_str(), 0);
    }
}

Outcome WriteAll(int handle, ByteSpan bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(handle, bytes.data(), bytes.size());
        if (written >= 0)
            bytes = bytes.subspan(written);
        else if (errno != EINTR)
            return FailureOf(errno);
    }
    return {};
}

FileContents Read(const Path& path, std::size_t count, std::size_t maxSize, const std::atomic<bool>& stop)
{
    const auto failure = [](ReadError error, int cause) { return FileContents{{}, error, ReasonOf(cause)}; };

    const CDescriptor file(path, O_RDONLY);
    struct stat status = {};
    if (!file.IsOpen() || ::fstat(file.Handle(), &status) != 0)
        return failure(ReadError::CannotOpen, errno);
    if (!S_ISREG(status.st_mode))
        return failure(ReadError::CannotOpen, EISDIR);
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > maxSize)
        return failure(ReadError::TooLarge, EFBIG);

    FileContents contents;
    std::size_t wanted = std::min(size, count);
    try {
        contents.bytes.reserve(wanted);
    } catch (const std::bad_alloc&) {
        return failure(ReadError::CannotRead, ENOMEM);
    }
    std::size_t filled = 0;
    while (filled < wanted) {
        if (stop)
            return failure(ReadError::CannotRead, ECANCELED);
        contents.bytes.resize(std::min(wanted, filled + kReadStep));
        const ssize_t got = ::read(file.Handle(), &contents.bytes[filled], contents.bytes.size() - filled);
        if (got > 0)
            filled += got;
        else if (got == 0)
            wanted = filled;
        else if (errno != EINTR)
            return failure(ReadError::CannotRead, errno);
    }
    contents.bytes.resize(filled);
    return contents;
}

/// Finds beforehand, and with its exact cause, what would make a save fail or replace a device.
Outcome CheckSaveTarget(const Path& path)
{
    if (!QtCanName(path))
        return FailureOf(EILSEQ);
    struct stat status = {};
    if (::stat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return FailureOf(EISDIR);
        if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
            return FailureOf(errno);
    }
    // The new contents are written beside the file, also when it exists.
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0 ? Outcome{} : FailureOf(errno);
}

/// Gives the new contents of a file the mode and owner of the old, as far as the system lets: Qt keeps only
/// the permission bits, and as root it makes a read-only file writable and the file root's. Nothing is done
/// for a file that is new.
void KeepModeAndOwner(const Path& path, int replacement)
{
    struct stat old = {};
    if (::stat(path.c_str(), &old) != 0)
        return;
    // Only root can give a file to another owner; any other user's save makes the file his own. A change of
    // owner clears the set-user and set-group bits, so the mode comes last.
    std::ignore = ::fchown(replacement, old.st_uid, old.st_gid);
    ::fchmod(replacement, old.st_mode & 07777);
}

QDateTime ToDateTime(const statx_timestamp& time)
{
    return QDateTime::fromSecsSinceEpoch(time.tv_sec);
}

/// Fails with EEXIST when the new name is taken. Where the file system cannot refuse that itself, the name
/// is looked at first.
bool RenameWithoutReplacing(const Path& from, const Path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    struct stat status = {};
    if (::lstat(to.c_str(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

/// Qt moves only what it can name, and would take a name that is not UTF-8 for another file. Such a file
/// goes into the home trash as the trash's rules lay it down: the file under files/, and a record in info/
/// of where it came from, with the bytes of its path percent-encoded. The record is made first, so that its
/// name cannot be taken twice, and a name that a file without a record holds is passed over too.
bool MoveUnnamedToTrash(const Path& path, const Path& trash)
{
    std::error_code error;
    const Path origin = fs::absolute(path, error);
    if (error || !fs::is_regular_file(origin, error))
        return false;
    fs::create_directories(trash / "files", error);
    fs::create_directories(trash / "info", error);
    const QByteArray record =
        "[Trash Info]\nPath=" + QByteArray(origin.c_str()).toPercentEncoding("/") +
        "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() + "\n";
    constexpr int kMostNames = 1000;
    for (int i = 1; i <= kMostNames; ++i) {
        const std::string name = origin.filename().string() + (i > 1 ? '.' + std::to_string(i) : "");
        const Path info = trash / "info" / (name + ".trashinfo");
        const int file = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (file < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        const bool written = WriteAll(file, {reinterpret_cast<const std::uint8_t*>(record.constData()),
                                             std::size_t(record.size())})
                                 .ok;
        const bool recorded = ::close(file) == 0 && written;
        if (recorded && RenameWithoutReplacing(origin, trash / "files" / name))
            return true;
        const bool taken = recorded && errno == EEXIST;
        ::unlink(info.c_str());
        if (!taken)
            return false;
    }
    return false;
}

} // namespace

FileContents ReadFile(const Path& path, std::size_t maxSize, const std::atomic<bool>& stop)
{
    return Read(path, maxSize, maxSize, stop);
}

FileContents ReadFileHead(const Path& path, std::size_t count)
{
    return Read(path, count, std::numeric_limits<std::size_t>::max(), false);
}

Outcome SaveFile(const Path& path, ByteSpan bytes)
{
    if (Outcome target = CheckSaveTarget(path); !target)
        return target;
    QSaveFile file(PathText(path));
    // Qt's own reasons are English; the system's error is still that of the failed call.
    if (!file.open(QIODevice::WriteOnly))
        return FailureOf(errno);
    // QSaveFile would commit even when its last flush or its sync fails, so both are done and checked here.
    if (Outcome written = WriteAll(file.handle(), bytes); !written)
        return written;
    KeepModeAndOwner(path, file.handle());
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return FailureOf(errno);
    return file.commit() ? Outcome{} : FailureOf(errno);
}

Outcome WriteWorkFile(const Path& path, ByteSpan bytes)
{
    // Writing into an existing file would also change whatever is linked to it.
    ::unlink(path.c_str());
    const CDescriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.IsOpen())
        return FailureOf(errno);
    Outcome written = WriteAll(file.Handle(), bytes);
    if (!written)
        ::unlink(path.c_str());
    return written;
}

Outcome AppendToFile(const Path& path, ByteSpan bytes)
{
    const CDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    return file.IsOpen() ? WriteAll(file.Handle(), bytes) : FailureOf(errno);
}

Outcome OverwriteFile(const Path& path, std::uint8_t filler)
{
    constexpr std::size_t kBlockSize = 65536;
    const CDescriptor file(path, O_WRONLY | O_NOFOLLOW);
    struct stat status = {};
    if (!file.IsOpen() || ::fstat(file.Handle(), &status) != 0)
        return FailureOf(errno);
    if (!S_ISREG(status.st_mode))
        return FailureOf(EISDIR);

    const Bytes block(kBlockSize, filler);
    for (auto left = static_cast<std::size_t>(status.st_size); left > 0;) {
        const ByteSpan piece = ByteSpan(block).first(std::min(left, kBlockSize));
        if (Outcome written = WriteAll(file.Handle(), piece); !written)
            return written;
        left -= piece.size();
    }
    return ::fsync(file.Handle()) == 0 ? Outcome{} : FailureOf(errno);
}

bool IsSameFile(const Path& first, const Path& second)
{
    std::error_code error;
    return fs::equivalent(first, second, error);
}

bool MoveToTrash(const Path& path)
{
    // Without a trash folder, Qt would move the file into the current directory and call that a success.
    const std::optional<Path> trash = ProvideHomeTrash();
    if (!trash)
        return false;
    return QtCanName(path) ? QFile::moveToTrash(PathText(path)) : MoveUnnamedToTrash(path, *trash);
}

std::optional<FileStatus> GetFileStatus(const Path& path)
{
    struct statx found = {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &found) != 0)
        return std::nullopt;
    const bool hasCreationTime = (found.stx_mask & STATX_BTIME) != 0 && found.stx_btime.tv_sec != 0;
    return FileStatus{static_cast<std::int64_t>(found.stx_size),
                      hasCreationTime ? ToDateTime(found.stx_btime) : QDateTime(),
                      ToDateTime(found.stx_mtime), ToDateTime(found.stx_atime),
                      static_cast<fs::perms>(found.stx_mode) & fs::perms::mask};
}

Outcome SetFileTimes(const Path& path, const QDateTime& modified, const QDateTime& accessed)
{
    if (!modified.isValid() || !accessed.isValid())
        return Outcome::Failure("日付が正しくありません");
    const timespec times[] = {{accessed.toSecsSinceEpoch(), 0}, {modified.toSecsSinceEpoch(), 0}};
    return ::utimensat(AT_FDCWD, path.c_str(), times, 0) == 0 ? Outcome{} : FailureOf(errno);
}

std::vector<FolderEntry> ListFolder(const Path& folder)
{
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored))
            entries.push_back({it->path(), false});
        else if (it->is_directory(ignored) && !it->is_symlink(ignored))
            entries.push_back({it->path(), true});
    }
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.path.native() < b.path.native(); });
    return entries;
}

void DeleteWritableFiles(const Path& folder)
{
    const CDescriptor opened(folder, O_RDONLY | O_DIRECTORY);
    if (opened.IsOpen())
        DeleteWritableFilesAt(opened.Handle());
}

Outcome MakeUniqueFolder(const Path& parent, std::string_view prefix, Path& made)
{
    std::string name = (parent / (std::string(prefix) + "XXXXXX")).native();
    if (::mkdtemp(name.data()) == nullptr)
        return FailureOf(errno);
    made = std::move(name);
    return {};
}

CFolderLock::CFolderLock(const Path& folder)
    : CFolderLock(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
{
}

CFolderLock::CFolderLock(const CFolderLock& parent, const Path& name)
    : CFolderLock(::openat(parent.m_handle, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
{
}

CFolderLock::CFolderLock(int handle) : m_handle(handle)
{
    // The lock belongs to this open description, so a second hold in one process is refused as well.
    if (m_handle < 0)
        return;
    if (::flock(m_handle, LOCK_EX | LOCK_NB) == 0)
        m_keepsOthersOut = true;
    else if (errno == EWOULDBLOCK)
        Release();
}

CFolderLock::~CFolderLock()
{
    Release();
}

CFolderLock::CFolderLock(CFolderLock&& other) noexcept
    : m_handle(std::exchange(other.m_handle, -1)), m_keepsOthersOut(other.m_keepsOthersOut)
{
}

CFolderLock& CFolderLock::operator=(CFolderLock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_handle = std::exchange(other.m_handle, -1);
        m_keepsOthersOut = other.m_keepsOthersOut;
    }
    return *this;
}

bool CFolderLock::Holds(const Path& folder) const
{
    return IsNamedBy(AT_FDCWD, folder);
}

std::vector<Path> CFolderLock::Names() const
{
    return m_handle >= 0 ? NamesAt(m_handle) : std::vector<Path>();
}

bool CFolderLock::HasFile(const Path& name) const
{
    struct stat status = {};
    return ::fstatat(m_handle, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

Outcome CFolderLock::AddReadOnlyFile(const Path& name) const
{
    const int file =
        ::openat(m_handle, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0444);
    if (file < 0)
        return FailureOf(errno);
    ::close(file);
    return {};
}

void CFolderLock::RemoveFile(const Path& name) const
{
    ::unlinkat(m_handle, name.c_str(), 0);
}

void CFolderLock::DeleteWritableFiles() const
{
    if (m_handle >= 0)
        DeleteWritableFilesAt(m_handle);
}

void CFolderLock::RemoveFolder(const Path& folder) const
{
    // The name is looked up in the parent that is open, and the folder removed there: another who renames
    // something into its place can make this remove at most an empty folder of that parent.
    const CDescriptor parent(folder.parent_path(), O_RDONLY | O_DIRECTORY);
    if (parent.IsOpen() && IsNamedBy(parent.Handle(), folder.filename()))
        ::unlinkat(parent.Handle(), folder.filename().c_str(), AT_REMOVEDIR);
}

bool CFolderLock::IsNamedBy(int parent, const Path& name) const
{
    // While the hold is open the folder's inode stays taken, so no new folder can have its number.
    struct stat held = {};
    struct stat named = {};
    return m_handle >= 0 && ::fstat(m_handle, &held) == 0 &&
           ::fstatat(parent, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

void CFolderLock::Release()
{
    if (m_handle >= 0)
        ::close(std::exchange(m_handle, -1));
    m_keepsOthersOut = false;
}

} // namespace platform
