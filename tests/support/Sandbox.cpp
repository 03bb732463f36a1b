/*
 * Gives each test folders of its own and ways to make the system refuse things. The fixture
 * redirects the program's folders into a temporary one and fills it from the build; the free
 * functions read, join and install files for it. Three scope classes change shared state when made
 * and undo it when destroyed: the process's file size limit, the flag that flock reads, and the
 * thread's effective capabilities.
 */
#include "support/Sandbox.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Text.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::atomic<bool> g_locksRefused = false;

std::size_t ExchangeFileSizeLimit(std::size_t limit)
{
    rlimit limits = {};
    ::getrlimit(RLIMIT_FSIZE, &limits);
    // Only the soft limit changes. The hard one stays, so the old value can be set again without
    // privileges.
    const std::size_t previous = std::exchange(limits.rlim_cur, limit);
    ::setrlimit(RLIMIT_FSIZE, &limits);
    return previous;
}

/// Switches the calling thread's capabilities, and those of threads that it starts, off or on again.
void UseCapabilities(bool use)
{
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets = {};
    ::syscall(SYS_capget, &header, sets.data());
    // The permitted set is left alone, which is what allows the effective one to be filled again
    // later.
    for (__user_cap_data_struct& set : sets)
        set.effective = use ? set.permitted : 0;
    ::syscall(SYS_capset, &header, sets.data());
}

} // namespace

CSandboxTest::CSandboxTest()
{
    // Must come first: the calls of ProgramFolder() below are to name the sandbox.
    platform::RedirectFolders(platform::PathFromText(m_root.path()));
    fs::create_directories(PathOf());
    for (const platform::FolderEntry& entry : platform::ListFolder(BuiltProgramFolder())) {
        if (entry.path.extension() == ".pdt" || entry.path.extension() == ".ini")
            fs::copy(entry.path, platform::ProgramFolder());
    }
    // A link, unlike the copies above: writing through it would change the build's own help.
    fs::create_directory_symlink(BuiltProgramFolder() / "help", platform::ProgramFolder() / "help");
}

CSandboxTest::~CSandboxTest()
{
    // QTemporaryDir cannot remove a name that is not valid UTF-8.
    std::error_code ignored;
    // This overload reports file system errors instead of throwing them out of a destructor.
    // m_root still exists here, as members are destroyed after this body.
    fs::remove_all(PathOf(), ignored);
}

Path CSandboxTest::PathOf(const Path& name) const
{
    // `name` must be relative, since an absolute path would replace everything before it.
    return platform::PathFromText(m_root.path()) / "files" / name;
}

Path CSandboxTest::Write(const Path& name, ByteSpan bytes) const
{
    Path path = PathOf(name);
    fs::create_directories(path.parent_path());
    EXPECT_TRUE(platform::WriteWorkFile(path, bytes).ok) << path;
    return path;
}

Path BuiltProgramFolder()
{
    return ARDELIN_PROGRAM_FOLDER;
}

Path InstallPlugin(const std::string& name)
{
    Path installed = platform::ProgramFolder() / (name + ".spi");
    fs::copy_file(BuiltProgramFolder() / "tests/toolkit/plugins" / installed.filename(), installed);
    return installed;
}

Bytes BytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

Bytes FromHex(const char* hex)
{
    return BytesOf(QByteArray::fromHex(hex).toStdString());
}

Bytes Joined(std::initializer_list<ByteSpan> pieces)
{
    // A new buffer, so a caller may assign the result to one of the pieces, as TiffWriter does.
    Bytes whole;
    for (const ByteSpan piece : pieces)
        whole.insert(whole.end(), piece.begin(), piece.end());
    return whole;
}

Bytes ContentsOf(const Path& path)
{
    platform::FileContents contents = platform::ReadFile(path);
    EXPECT_EQ(contents.error, platform::ReadError::None) << path;
    return std::move(contents.bytes);
}

QStringList LinesOf(const Path& path)
{
    QStringList lines = platform::FromCp932(ContentsOf(path)).split("\r\n");
    // Splitting "a\r\nb\r\n" gives "a", "b" and an empty rest, which is taken off here. Any other
    // rest is an unfinished line.
    EXPECT_EQ(lines.takeLast(), QString()) << path << " does not end in CR LF";
    return lines;
}

CFullDisk::CFullDisk(std::size_t limit) : m_previousLimit(ExchangeFileSizeLimit(limit))
{
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // that the program can handle.
    std::signal(SIGXFSZ, SIG_IGN);
}

CFullDisk::~CFullDisk()
{
    ExchangeFileSizeLimit(m_previousLimit);
}

CRefusedLocks::CRefusedLocks()
{
    g_locksRefused = true;
}

CRefusedLocks::~CRefusedLocks()
{
    g_locksRefused = false;
}

// Takes the place of the system's own for every caller in a test program.
extern "C" int flock(int handle, int operation)
{
    if (g_locksRefused) {
        errno = ENOLCK;
        return -1;
    }
    // Goes to the kernel directly, since a call of flock would end up in this function again.
    return static_cast<int>(::syscall(SYS_flock, handle, operation));
}

COrdinaryUser::COrdinaryUser()
{
    UseCapabilities(false);
}

COrdinaryUser::~COrdinaryUser()
{
    UseCapabilities(true);
}
