/*
 * Exercises saving, folder holds, reading, the trash and the choice of a work folder on real
 * files, with real permissions, signals and child processes. A test lays out files with Write and
 * PathOf, makes the calls it is about, then looks at what is left on disk. Full disks, lost
 * privileges and refused locks are set up by local objects, so the braces around them decide which
 * calls meet the condition. XDG_DATA_HOME belongs to the whole process, so each trash test sets it
 * before its first move.
 */
#include "platform/Files.h"

#include "platform/Folders.h"
#include "platform/Text.h"
#include "support/Sandbox.h"

#include <csignal>
#include <thread>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace platform;

using FilesTest = CSandboxTest;

TEST_F(FilesTest, ASaveKeepsThePermissionsAndTheLinkOfItsTarget)
{
    const Path photo = Write("photo.jpg", BytesOf("a long old content"));
    fs::permissions(photo, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(photo, PathOf("link.jpg"));

    // The save is given the link, not the file. Putting a new file at the given path would turn
    // link.jpg into a regular file and leave photo.jpg with its old content.
    ASSERT_TRUE(SaveFile(PathOf("link.jpg"), BytesOf("new")).ok);

    EXPECT_EQ(ContentsOf(photo), BytesOf("new"));
    EXPECT_TRUE(fs::is_symlink(PathOf("link.jpg")));
    EXPECT_EQ(fs::status(photo).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, ASaveKeepsTheModeAndTheOwnerOfTheFileItReplaces)
{
    // The owner's number also serves as the group's, so {04750, 12345} stands for a set-user-ID
    // file of user 12345 and group 12345.
    struct Kept {
        mode_t mode;
        uid_t owner;
    };
    // The tests run as root, who could otherwise write any of them and would make each his own.
    for (const Kept kept : {Kept{0444, 0}, Kept{02755, 0}, Kept{04750, 12345}, Kept{01604, 12345}}) {
        const Path photo = Write("photo.jpg", BytesOf("old"));
        // The owner is set before the mode, because chown can clear the set-user-ID and
        // set-group-ID bits: in the other order 04750 could become 0750 before the save.
        ASSERT_EQ(::chown(photo.c_str(), kept.owner, kept.owner), 0);
        ASSERT_EQ(::chmod(photo.c_str(), kept.mode), 0);

        ASSERT_TRUE(SaveFile(photo, BytesOf("new")).ok);
        struct stat status = {};
        ASSERT_EQ(::stat(photo.c_str(), &status), 0);
        // 07777 keeps the nine permission bits and the three special ones, and drops the file type
        // that st_mode also carries.
        EXPECT_EQ(status.st_mode & 07777, kept.mode) << std::oct << kept.mode;
        EXPECT_EQ(status.st_uid, kept.owner);
        EXPECT_EQ(status.st_gid, kept.owner);
        fs::remove(photo);
    }

    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the new file below must have mode 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const Path added = PathOf("added.jpg");
    ASSERT_TRUE(SaveFile(added, BytesOf("new")).ok);
    struct stat status = {};
    ASSERT_EQ(::stat(added.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666 & ~mask);
    EXPECT_EQ(status.st_uid, ::geteuid());
}

TEST_F(FilesTest, AFailedSaveLeavesTheOldFileAndNothingElse)
{
    const Path photo = Write("photo.jpg", BytesOf("old"));
    for (const std::size_t size : {100, 100'000}) {
        const CFullDisk full(10);
        const Outcome saved = SaveFile(photo, Bytes(size));
        EXPECT_FALSE(saved.ok);
        EXPECT_FALSE(saved.reason.isEmpty());
        // A work file that could not be written must not stay behind either; the count at the end
        // of the test would show it.
        EXPECT_FALSE(WriteWorkFile(PathOf("work.jpg"), Bytes(size)).ok);
    }
    fs::create_directory(PathOf("locked"));
    const Path inLockedFolder = Write("locked/photo.jpg", BytesOf("old"));
    {
        // Permission bits do not stop root, so the two refusals can only be seen while this object
        // lives.
        const COrdinaryUser user;
        fs::permissions(photo, fs::perms::owner_read);
        EXPECT_EQ(SaveFile(photo, Bytes(1)).reason, "ｱｸｾｽが拒否されました");
        // Writable itself, but nothing can be written beside it.
        fs::permissions(PathOf("locked"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(SaveFile(inLockedFolder, Bytes(1)).reason, "ｱｸｾｽが拒否されました");
        fs::permissions(PathOf("locked"), fs::perms::owner_all);
    }
    EXPECT_EQ(ContentsOf(inLockedFolder), BytesOf("old"));
    fs::remove_all(PathOf("locked"));
    EXPECT_FALSE(SaveFile(PathOf("missing/photo.jpg"), Bytes(1)).ok);

    EXPECT_EQ(ContentsOf(photo), BytesOf("old"));
    // Only photo.jpg may remain. The locked folder was removed for this count, so anything a
    // failed save left beside its target would raise it.
    EXPECT_EQ(ListFolder(PathOf()).size(), 1U);
}

TEST_F(FilesTest, AProcessKilledWhileSavingLeavesTheOldFileOrTheNew)
{
    // The versions differ in length and in every byte, so a cut or mixed file equals neither.
    const std::array versions = {Bytes(300'000, 'a'), Bytes(500'000, 'b')};
    const Path photo = Write("photo.jpg", versions[0]);
    for (int round = 0; round < 20; ++round) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // The file starts as version 0, so the child first saves version 1 and then
            // alternates. It leaves the loop only when a save fails, and its exit code then makes
            // WIFSIGNALED false in the parent.
            for (std::size_t i = 1; SaveFile(photo, versions[i % 2]);)
                ++i;
            ::_exit(1);
        }
        // Waits 0, 700, 1400 and so on up to 13'300 microseconds, so that the kills land at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        const Bytes left = ContentsOf(photo);
        EXPECT_TRUE(left == versions[0] || left == versions[1]);
    }
}

TEST_F(FilesTest, AFolderIsHeldByOneHolderAtATimeAndLetGoWhenItsProcessDies)
{
    const Path folder = PathOf("work");
    fs::create_directory(folder);
    {
        const CFolderLock first(folder);
        EXPECT_TRUE(first.Holds(folder));
        // Refused even within one process: the hold belongs to the object, not to the process.
        EXPECT_FALSE(CFolderLock(folder).Holds(folder));
    }
    // Both earlier objects are gone by now. This temporary also lets go at the end of its
    // statement, which the later locks rely on.
    EXPECT_TRUE(CFolderLock(folder).Holds(folder));
    EXPECT_FALSE(CFolderLock(PathOf("missing")).Holds(PathOf("missing")));

    // A hold on a folder that was removed and made again is no hold on the new one.
    CFolderLock old(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    EXPECT_FALSE(old.Holds(folder));
    EXPECT_TRUE(CFolderLock(folder).Holds(folder));

    // The child writes to the pipe only once it has tried for the lock, so the parent's read waits
    // for exactly that moment and needs no sleep.
    int ready[2] = {};
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // Taken after the fork, so the child alone has it.
        const CFolderLock lock(folder);
        const char held = lock.Holds(folder) ? '1' : '0';
        (void)!::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    EXPECT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, '1');
    EXPECT_FALSE(CFolderLock(folder).Holds(folder));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // SIGKILL runs no destructor, so the folder is free only because the lock ends with its
    // process. The waitpid before this makes sure the process is gone.
    EXPECT_TRUE(CFolderLock(folder).Holds(folder));
    ::close(ready[0]);
    ::close(ready[1]);

    // Where the file system refuses locks, each holder still knows its folder, but none keeps others out.
    const CRefusedLocks refused;
    const CFolderLock first(folder);
    const CFolderLock second(folder);
    EXPECT_TRUE(first.Holds(folder));
    EXPECT_TRUE(second.Holds(folder));
    // Holds alone does not tell that a folder is exclusive; that takes KeepsOthersOut as well.
    EXPECT_FALSE(first.KeepsOthersOut());
}

TEST_F(FilesTest, WhatIsDoneThroughAHoldStaysInTheFolderThatWasHeld)
{
    const Path outside = Write("outside/photo.jpg", BytesOf("photo")).parent_path();
    Write("work/candidate.jpg", BytesOf("c"));
    Write("work/sub/inner.jpg", BytesOf("i"));
    fs::create_symlink(outside / "photo.jpg", PathOf("work/link.jpg"));
    fs::create_directory_symlink(outside, PathOf("linked"));
    EXPECT_FALSE(CFolderLock(PathOf("linked")).Holds(PathOf("linked")));

    const CFolderLock lock(PathOf("work"));
    ASSERT_TRUE(lock.AddReadOnlyFile("mark").ok);
    // An existing file is not replaced, so adding the same name twice fails.
    EXPECT_FALSE(lock.AddReadOnlyFile("mark").ok);
    // Another puts a link to the folder outside where the held folder was.
    fs::rename(PathOf("work"), PathOf("moved"));
    fs::create_directory_symlink(outside, PathOf("work"));
    EXPECT_FALSE(lock.Holds(PathOf("work")));
    // The hold follows the folder itself through the rename, while its old name now leads
    // elsewhere.
    EXPECT_TRUE(lock.Holds(PathOf("moved")));
    EXPECT_FALSE(CFolderLock(lock, "link.jpg").Holds(outside));

    // Takes candidate.jpg and link.jpg, the link itself and not the photo it points to. The
    // read-only mark and the folder sub stay.
    lock.DeleteWritableFiles();
    // The path now names a link to the folder outside, so neither that link nor the held folder
    // may go.
    lock.RemoveFolder(PathOf("work"));
    EXPECT_EQ(ContentsOf(outside / "photo.jpg"), BytesOf("photo"));
    EXPECT_TRUE(lock.HasFile("mark"));
    std::vector<Path> names = lock.Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<Path>{"mark", "sub"}));

    // Emptied from the inside out: inner.jpg, then sub, then mark, then the folder. sub is opened
    // through the hold, not by a path that could have been redirected.
    CFolderLock(lock, "sub").DeleteWritableFiles();
    CFolderLock(lock, "sub").RemoveFolder(PathOf("moved/sub"));
    lock.RemoveFile("mark");
    lock.RemoveFolder(PathOf("moved"));
    EXPECT_FALSE(fs::exists(PathOf("moved")));
    EXPECT_TRUE(fs::is_symlink(PathOf("work")));
}

TEST_F(FilesTest, OnlyRegularFilesAreReadOrReplaced)
{
    const Path pipe = PathOf("pipe");
    // Opening a pipe for reading normally waits for a writer, so ReadFile has to turn it down
    // without hanging.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const Path& path : {pipe, PathOf()}) {
        EXPECT_EQ(ReadFile(path).error, ReadError::CannotOpen);
        EXPECT_FALSE(SaveFile(path, Bytes(1)).ok);
    }
    EXPECT_TRUE(fs::is_fifo(pipe));

    const Path huge = Write("huge", BytesOf("head"));
    // One byte over the limit, reached by extending the file rather than writing all of it.
    fs::resize_file(huge, kMaxFileSize + 1);
    EXPECT_EQ(ReadFile(huge).error, ReadError::TooLarge);
    EXPECT_EQ(ReadFileHead(huge, 2).bytes, BytesOf("he"));
    const std::atomic<bool> stop = true;
    // The limit equals the file's size here, so only the raised stop can end the read.
    EXPECT_EQ(ReadFile(huge, kMaxFileSize + 1, stop).error, ReadError::CannotRead);
}

TEST_F(FilesTest, AFileGoesToTheTrashOfANewAccountOrStaysWhereItIs)
{
    const Path photo = Write("photo.jpg", BytesOf("photo"));

    // Names a regular file, under which no trash folder can be made.
    qputenv("XDG_DATA_HOME", Write("no-folder", {}).c_str());
    EXPECT_FALSE(MoveToTrash(photo));
    EXPECT_TRUE(fs::exists(photo));

    qputenv("XDG_DATA_HOME", PathOf("not/yet").c_str());
    EXPECT_TRUE(MoveToTrash(photo));
    EXPECT_EQ(ContentsOf(PathOf("not/yet/Trash/files/photo.jpg")), BytesOf("photo"));
}

TEST_F(FilesTest, ANameThatIsNotUtf8IsNeverTakenForItsLookalike)
{
    const Path raw = Write("\x83\x65.jpg", BytesOf("raw"));
    // 0x83 cannot begin a UTF-8 character, so turning the raw name into text and back gives
    // another, valid name. Both files exist, and a mix-up would touch the wrong one.
    const Path lookalike = Write(PathFromText(PathText(raw.filename())), BytesOf("other"));

    EXPECT_EQ(ContentsOf(raw), BytesOf("raw"));
    EXPECT_FALSE(SaveFile(raw, Bytes(1)).ok);
    qputenv("XDG_DATA_HOME", PathOf("share").c_str());
    // The same source name is trashed twice; the second finds its name taken and gets ".2". Each
    // file's content is the name it should get.
    for (const char* name : {"\x83\x65.jpg", "\x83\x65.jpg.2"}) {
        const Path again = Write("\x83\x65.jpg", BytesOf(name));
        EXPECT_TRUE(MoveToTrash(again));
        EXPECT_FALSE(fs::exists(again));
        EXPECT_EQ(ContentsOf(PathOf("share/Trash/files") / name), BytesOf(name));
        const Bytes record = ContentsOf(PathOf("share/Trash/info") / (std::string(name) + ".trashinfo"));
        // The record keeps the original path without ".2", with the byte 0x83 written as %83 and
        // 0x65 as a plain "e".
        EXPECT_NE(std::string(record.begin(), record.end()).find("Path=" + PathOf("%83e.jpg").string()),
                  std::string::npos);
    }
    EXPECT_EQ(ContentsOf(lookalike), BytesOf("other"));
}

TEST_F(FilesTest, AFileInTheTrashThatHasNoRecordIsNeverReplaced)
{
    // It has no .trashinfo, so a free name cannot be found from the records alone.
    const Path kept = Write("share/Trash/files/\x83\x65.jpg", BytesOf("kept"));
    const Path raw = Write("\x83\x65.jpg", BytesOf("raw"));
    qputenv("XDG_DATA_HOME", PathOf("share").c_str());

    EXPECT_TRUE(MoveToTrash(raw));
    EXPECT_EQ(ContentsOf(kept), BytesOf("kept"));
    EXPECT_EQ(ContentsOf(PathOf("share/Trash/files/\x83\x65.jpg.2")), BytesOf("raw"));
    const std::vector<FolderEntry> records = ListFolder(PathOf("share/Trash/info"));
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].path.filename(), "\x83\x65.jpg.2.trashinfo");
}

TEST_F(FilesTest, WorkGoesToTheUsersDataWhenTheProgramFolderIsReadOnly)
{
    EXPECT_EQ(WritableFolder(), ProgramFolder());
    const COrdinaryUser user;
    fs::permissions(ProgramFolder(), fs::perms::owner_read | fs::perms::owner_exec);
    // The answer has changed since the first call, so it must be worked out anew each time.
    EXPECT_NE(WritableFolder(), ProgramFolder());
    EXPECT_TRUE(AppendToFile(WritableFolder() / "a.log", BytesOf("line")).ok);
    fs::permissions(ProgramFolder(), fs::perms::owner_all);
}
