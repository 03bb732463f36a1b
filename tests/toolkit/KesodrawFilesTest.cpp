/*
 * Exercises the file and folder helpers of CKesodraw against real files in a sandbox folder. Most
 * tests write their input there, call one helper and read the result back from disk, which also
 * shows what a refused or failed call left behind. Where a helper speaks to the user, the expected
 * message or folder choice has to be queued in m_prompter before the call.
 */
#include "platform/Folders.h"
#include "platform/Text.h"
#include "support/Sandbox.h"
#include "toolkit/Kesodraw.h"
#include "toolkit/Settings.h"

#include <QTextDocument>
#include <QUrl>

#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;
using testing::ElementsAre;

using K = CKesodraw;
using KesodrawFilesTest = CSandboxTest;

TEST_F(KesodrawFilesTest, ListFilesKeepEveryLine)
{
    const Path list = Write("list", platform::ToCp932("\r\nFFE0,表,x\r\n\nplain\r\nFFDB,"));
    EXPECT_THAT(K::LoadLineList(list), ElementsAre("", "FFE0,表,x", "", "plain", "FFDB,"));
    // The key is the text before the first comma. A line without a comma repeats the key above it,
    // so the blank line and plain both give FFE0, while the first line has nothing above and stays
    // empty.
    EXPECT_THAT(K::LoadKeyList(list), ElementsAre("", "FFE0", "FFE0", "FFE0", "FFDB"));

    ASSERT_TRUE(K::SaveLineList({"表", ""}, list).ok);
    EXPECT_THAT(LinesOf(list), ElementsAre("表", ""));
    EXPECT_THAT(K::LoadLineList(list), ElementsAre("表", ""));

    EXPECT_TRUE(K::LoadKeyList(PathOf("new")).isEmpty());
    // Asking for the keys of a missing list creates it as an empty file.
    EXPECT_EQ(ContentsOf(PathOf("new")), Bytes());
    EXPECT_TRUE(K::LoadLineList(PathOf("missing/list")).isEmpty());
}

TEST_F(KesodrawFilesTest, AWriteOrACopyReplacesTheWholeTarget)
{
    // The old content is longer than the new, so a write that did not truncate would leave some of
    // it at the end.
    const Path target = Write("target", Bytes(500, 'o'));
    ASSERT_TRUE(K::CopyFileData(Write("source", Bytes(100, 's')), target).ok);
    EXPECT_EQ(ContentsOf(target), Bytes(100, 's'));
    ASSERT_TRUE(K::WriteBufferToFile({}, target).ok);
    EXPECT_EQ(ContentsOf(target), Bytes());
}

TEST_F(KesodrawFilesTest, AFailedWriteOrCopyAndACopyOntoItselfLeaveTheTargetWhole)
{
    const Path photo = Write("photo.jpg", BytesOf("the only copy"));
    const Path source = Write("source", Bytes(100));
    fs::create_symlink(photo, PathOf("link.jpg"));

    EXPECT_FALSE(K::CopyFileData(PathOf("missing"), photo).ok);
    {
        // The braces end the life of this object before the next copy, which has to succeed.
        const CFullDisk full(10);
        EXPECT_FALSE(K::WriteBufferToFile(Bytes(100), photo).ok);
        EXPECT_FALSE(K::CopyFileData(source, photo).ok);
    }
    // Source and target are the same file here; opening the target for writing first would empty
    // it before it was read.
    EXPECT_TRUE(K::CopyFileData(PathOf("link.jpg"), photo).ok);
    EXPECT_EQ(ContentsOf(photo), BytesOf("the only copy"));
}

TEST_F(KesodrawFilesTest, AFolderPathIsCreatedFromTheRoot)
{
    ASSERT_TRUE(PathOf().is_absolute());
    EXPECT_TRUE(K::CreateFolderPath(PathOf("a/b/c")));
    EXPECT_TRUE(fs::is_directory(PathOf("a/b/c")));
    // The part after the last separator has to be new, so an existing folder fails. With a closing
    // separator that part is empty, and the same folder passes.
    EXPECT_FALSE(K::CreateFolderPath(PathOf("a/b")));
    EXPECT_TRUE(K::CreateFolderPath(PathOf("a/b/")));
    EXPECT_FALSE(K::CreateFolderPath(Write("file", {}) / "below"));
    // A single name of 300 characters is longer than common file systems allow.
    EXPECT_FALSE(K::CreateFolderPath(PathOf(std::string(300, 'x'))));
    EXPECT_EQ(K::GetExeFolder().string(), platform::ProgramFolder().string() + '/');
}

TEST_F(KesodrawFilesTest, EmptyingAFolderSparesSubfoldersReadOnlyFilesAndWhatIsLinked)
{
    Write("temp/candidate.jpg", {});
    Write("temp/sub/inner.jpg", {});
    // POSIX lets a read-only file be deleted when its folder is writable, so sparing it takes a
    // check of its own.
    fs::permissions(Write("temp/kept.jpg", {}), fs::perms::owner_read);
    fs::create_symlink(Write("photo.jpg", {}), PathOf("temp/link.jpg"));

    K::DeleteFilesInFolder(PathOf("temp"));
    K::DeleteFilesInFolder(PathOf("missing"));
    // Names come without their folders, and the files of a folder before those of its subfolders.
    // The link is gone, its photo is not.
    EXPECT_THAT(K::ListFilesRecursive(PathOf()), ElementsAre("photo.jpg", "kept.jpg", "inner.jpg"));
}

TEST_F(KesodrawFilesTest, FoldersAreListedAndSearchedWithoutRegardToCase)
{
    const Path upper = Write("A.JPG", {});
    const Path text = Write("b.txt", {});
    const Path inner = Write("sub/c.jpg", {});
    // This link leads back to the root; following it would list the same files again and again.
    fs::create_directory_symlink(PathOf(), PathOf("sub/loop"));

    EXPECT_THAT(K::ListFiles(PathOf(), false), ElementsAre(upper, text));
    EXPECT_THAT(K::ListSubfolders(PathOf()), ElementsAre("sub"));
    EXPECT_THAT(K::ListFilesWithExtension(PathOf(), ".jpg", true), ElementsAre(upper, inner));
    EXPECT_THAT(K::ListFilesWithoutExtension(PathOf(), ".jpg", true), ElementsAre(text));

    EXPECT_EQ(K::FindFileInFolder(PathOf(), "a.jpg"), upper);
    EXPECT_EQ(K::FindFileInFolder(PathOf(), "c.jpg"), Path());
    const Path exact = Write("a.jpg", {});
    // With A.JPG and a.jpg side by side, the exact spelling wins.
    EXPECT_EQ(K::FindFileInFolder(PathOf(), "a.jpg"), exact);
    // Neither name is valid UTF-8. If both were decoded to the same replacement character, they
    // would seem equal.
    Write("\x83", {});
    EXPECT_EQ(K::FindFileInFolder(PathOf(), "\x84"), Path());
}

TEST_F(KesodrawFilesTest, FilesAreInspected)
{
    const Path jpeg = Write("a.jpg", FromHex("FFD8FF"));
    EXPECT_TRUE(K::HasJpegSignature(jpeg));
    EXPECT_FALSE(K::HasJpegSignature(Write("short", FromHex("FF"))));
    EXPECT_EQ(K::GetFileSize(jpeg), 3);
    EXPECT_EQ(K::GetFileSize(PathOf()), 0);
    // A folder is no file but is not missing either, so these two are not opposites.
    EXPECT_FALSE(K::FileExists(PathOf()));
    EXPECT_FALSE(K::IsPathMissing(PathOf()));
    EXPECT_TRUE(K::IsPathMissing(PathOf("missing")));

    Bytes buffer(4);
    // A file that does not fit is refused, not cut; in the larger buffer the byte behind the data
    // keeps its 0.
    EXPECT_EQ(K::ReadFileToBuffer(jpeg, std::span(buffer).first(2)), std::nullopt);
    EXPECT_EQ(K::ReadFileToBuffer(jpeg, buffer), 3U);
    EXPECT_EQ(buffer, FromHex("FFD8FF00"));
}

TEST_F(KesodrawFilesTest, AFileGoesToHexAndBackButOtherTextIsRefused)
{
    const Path file = Write("file", FromHex("00ab7f"));
    // Source and target are one file, so it must be read completely before it is written.
    ASSERT_TRUE(K::FileToHexFile(file, file).ok);
    EXPECT_EQ(ContentsOf(file), BytesOf("00AB7F"));
    ASSERT_TRUE(K::HexFileToFile(Write("hex", BytesOf("00 aB\r\n")), file).ok);

    // HexTextToBytes drops an odd last digit, but here it makes the whole file invalid and the
    // target keeps its content.
    EXPECT_FALSE(K::HexFileToFile(Write("hex", BytesOf("00A")), file).ok);
    EXPECT_FALSE(K::HexFileToFile(Write("hex", BytesOf("00GG")), file).ok);
    EXPECT_FALSE(K::FileToHexFile(PathOf("missing"), file).ok);
    EXPECT_EQ(ContentsOf(file), FromHex("00AB"));
}

TEST_F(KesodrawFilesTest, ShreddingOverwritesInPlaceAndNeverThroughALink)
{
    const Path secret = Write("secret", Bytes(70'000, 'x'));
    fs::create_symlink(secret, PathOf("link"));
    m_prompter.ExpectMessage("linkのﾃﾞｰﾀが読み込めません");
    m_prompter.ExpectMessage("linkのｼｭﾚｯﾀﾞｰに失敗しました。");
    EXPECT_FALSE(K::ShredFile(PathOf("link")));
    EXPECT_EQ(ContentsOf(secret), Bytes(70'000, 'x'));

    // The second name keeps the data reachable after the file is deleted. Had the overwriting gone
    // to a new file, the witness would still hold x.
    fs::create_hard_link(secret, PathOf("witness"));
    EXPECT_TRUE(K::ShredFile(secret));
    EXPECT_FALSE(fs::exists(secret));
    EXPECT_EQ(ContentsOf(PathOf("witness")), Bytes(70'000, 'S'));
}

TEST_F(KesodrawFilesTest, EditLinesAreSavedWithoutALastLineEnd)
{
    const QTextDocument document("表\n\nend");
    // The count is in bytes: two for 表, two for each of the two line ends and three for end make
    // 9.
    EXPECT_EQ(K::SaveEditLines(&document, PathOf("a.txt")), 9);
    EXPECT_EQ(ContentsOf(PathOf("a.txt")), platform::ToCp932("表\r\n\r\nend"));

    m_prompter.ExpectMessage("ﾌｧｲﾙ作成ｼｽﾃﾑｴﾗｰ。");
    EXPECT_EQ(K::SaveEditLines(&document, PathOf("missing/a.txt")), std::nullopt);
    m_prompter.ExpectMessage("ﾌﾟﾛｸﾞﾗﾑ内部ｴﾗｰ2002/11/21");
    EXPECT_EQ(K::SaveEditLines(nullptr, PathOf("a.txt")), std::nullopt);
}

TEST_F(KesodrawFilesTest, DumpsGoToTheirFolders)
{
    ASSERT_TRUE(K::DumpText(7, "表").ok);
    EXPECT_EQ(ContentsOf(platform::ProgramFolder() / "7.txt"), FromHex("955C"));

    const Path previous = fs::current_path();
    // The listing goes to the current folder, which belongs to the whole process. The check that
    // follows is an EXPECT because an ASSERT would return before the folder is set back.
    fs::current_path(PathOf());
    EXPECT_TRUE(K::DumpRootListing().ok);
    fs::current_path(previous);
    EXPECT_TRUE(K::LoadLineList(PathOf("test1.txt")).contains("Directory usr"));
}

TEST_F(KesodrawFilesTest, TheFolderBrowserStartsAtTheLastSearchAndGivesOneSeparator)
{
    settings::kSearchFolder.Write("/写真");
    EXPECT_EQ(K::BrowseCallback(), "/写真");
    // The separator is added only where the choice lacks one.
    for (const char* chosen : {"/a", "/a/"}) {
        m_prompter.ExpectFolder("title", chosen);
        EXPECT_EQ(K::BrowseForFolder("title").value_or("").string(), "/a/");
    }
    m_prompter.ExpectFolder("title", CScriptedPrompter::kCancel);
    EXPECT_EQ(K::BrowseForFolder("title"), std::nullopt);
}

TEST_F(KesodrawFilesTest, AProgramGetsItsArgumentsUntouched)
{
    EXPECT_FALSE(K::RunCommandLine(platform::PathText(PathOf("missing")), {}));

    // Reading a pipe waits for the program, however long it takes.
    const Path pipe = PathOf("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The shell sees the odd text as $0 and the pipe as $1. If the arguments were joined into one
    // command line, the semicolon would split it and $b would be expanded.
    ASSERT_TRUE(K::ShellExecuteOpen(QUrl::fromLocalFile("/bin/sh"),
                                    {"-c", R"(echo "$0" > "$1")", "a; $b", platform::PathText(pipe)}));
    std::string line;
    std::getline(std::ifstream(pipe), line);
    EXPECT_EQ(line, "a; $b");
}
