/*
 * Covers the ways in which a file enters and leaves the document: opening, dropping, appending,
 * the command line, the recent files and saving with compression. The pattern is to queue the
 * expected message, cause the failure, and then compare the document and the files on disk with
 * what they were before. DocumentFilesTest is the rig itself under another name, so each test has
 * a program and a sandbox of its own.
 */
#include "platform/Files.h"

#include "AppRig.h"
#include "dialogs/DlgSmall.h"
#include "platform/Text.h"
#include "support/Exif.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QMenu>

#include <optional>

namespace fs = std::filesystem;

using DocumentFilesTest = CAppRig;

TEST_F(DocumentFilesTest, ARefusedFileLeavesTheDocumentAsItWas)
{
    const Path opened = Open("sound.JPG", m_jpeg.sound);
    const Path huge = Write("huge.jpg", {});
    // Sets the length to 2147483648, one more than a signed 32-bit number holds, without writing
    // that much data.
    fs::resize_file(huge, std::uintmax_t{1} << 31);
    // The second path is the sandbox folder itself, which exists but cannot be opened as a file.
    const std::pair<Path, const char*> refusals[] = {{PathOf("missing.jpg"), "指定ﾌｧｲﾙが開けません。"},
                                                     {PathOf(), "指定ﾌｧｲﾙが開けません。"},
                                                     {huge, "2GB以上"}};
    for (const auto& [path, message] : refusals) {
        for (const CommandId id : {ID_FILE_OPEN, ID_APPEND_FILE}) {
            m_prompter.ExpectOpen("", path);
            m_prompter.ExpectMessage(message);
            Trigger(id);
        }
    }
    m_prompter.ExpectMessage("ﾌｧｲﾙｻｲｽﾞがｾﾞﾛです。");
    DropFiles(ImagePane(), {Write("empty.jpg", {}), opened});

    settings::kOpenJpgOnly.Write(true);
    // The first has sound data and the wrong extension, the second the right extension and no JPEG
    // data. The last line of the test shows that "JPG" in capitals is accepted.
    for (const Path& path : {Write("sound.jpeg", m_jpeg.sound), Write("text.jpg", BytesOf("text"))}) {
        m_prompter.ExpectMessage("このﾌｧｲﾙはJPEGﾌｧｲﾙではありません");
        EXPECT_FALSE(Doc().OnOpenDocument(path));
    }
    EXPECT_EQ(Doc().m_strFilePath, opened);
    EXPECT_TRUE(std::ranges::equal(Doc().Data(), m_jpeg.sound));
    EXPECT_TRUE(Doc().OnOpenDocument(opened));
}

TEST_F(DocumentFilesTest, DataThatDoesNotDecodeIsExplainedAndCannotBeCompressed)
{
    const auto withSize = [this](const char* heightAndWidth) {
        Bytes jpeg = m_jpeg.sound;
        // In the frame header the marker, the length and the precision take 2 + 2 + 1 bytes, so
        // height and width begin at offset 5.
        std::ranges::copy(FromHex(heightAndWidth), jpeg.begin() + FindMarker(jpeg, 0xC0) + 5);
        return jpeg;
    };
    const std::pair<Bytes, const char*> cases[] = {
        {BytesOf("text"), "偽装JPEGﾌｧｲﾙです。"},
        {FromHex("12 FF00 34"), "表示できないJPEGﾌｧｲﾙ\r"},
        {withSize("0000 0100"), "JPEGﾃﾞｰﾀｻｲｽﾞがｾﾞﾛです。"},
        {withSize("F000 F000"), "ﾒﾓﾘ確保に失敗。"},
        {{m_jpeg.sound.begin(), m_jpeg.sound.end() - 500}, "おそらくﾌｧｲﾙが途中で切れています。"},
    };
    for (const auto& [data, message] : cases) {
        // Shows a good picture first in each round. The white pixel checked below then proves that
        // it was cleared away when the broken file came in.
        Open("sound.jpg", m_jpeg.sound);
        m_prompter.ExpectMessage(message);
        DropFiles(ImagePane(), {Write("broken.jpg", data)});
        EXPECT_EQ(ImagePane().grab().toImage().pixel(100, 100), qRgb(255, 255, 255));
        m_prompter.ExpectMessage("保存できません");
        Trigger(ID_FILE_SAVE_AS);
    }
}

TEST_F(DocumentFilesTest, AppendingTheSecondHalfCompletesThePicture)
{
    const Path head = Open("head.jpg", ByteSpan(m_jpeg.sound).first(3000));
    m_prompter.ExpectOpen("追加で選択するﾌｧｲﾙの選択",
                          Write("tail.dat", ByteSpan(m_jpeg.sound).subspan(3000)));
    Trigger(ID_APPEND_FILE);

    EXPECT_EQ(Doc().m_pImage, Decoded(m_jpeg.sound));
    EXPECT_EQ(Doc().m_strFilePath, head);
    // The engine holds both halves, while the path and the size shown stay those of the first
    // file.
    EXPECT_EQ(Doc().m_engine2.DataLength(), std::ssize(m_jpeg.sound));
    EXPECT_TRUE(Shows(Frame(), "ﾌｧｲﾙｻｲｽﾞ = 3000"));
}

TEST_F(DocumentFilesTest, RecompressingUsesTheQualityAndNeverCostsTheOldFile)
{
    const Bytes oddWidth = MakeJpeg(101, 60);
    const Path photo = Open("photo.jpg", oddWidth);
    for (const bool readOnly : {false, true}) {
        // Only one of the two hindrances is set up in a round, and it lasts until the round ends.
        // The ordinary user is needed because root may write whatever the permissions say.
        std::optional<CFullDisk> full;
        std::optional<COrdinaryUser> user;
        if (readOnly) {
            user.emplace();
            fs::permissions(photo, fs::perms::owner_read);
        } else {
            full.emplace(100);
        }
        m_prompter.ExpectSave("名前を付けて保存", photo);
        m_prompter.ExpectMessage(readOnly ? "ｱｸｾｽが拒否されました" : "ﾌｧｲﾙを保存できません。");
        Trigger(ID_FILE_SAVE_AS);
    }
    fs::permissions(photo, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ContentsOf(photo), oddWidth);
    // The photo is the sole entry, so a failed save leaves no partial file beside it.
    EXPECT_EQ(platform::ListFolder(PathOf()).size(), 1U);

    settings::kJpegQuality.Write(35);
    m_prompter.ExpectSave("名前を付けて保存", PathOf("small.jpg"));
    Trigger(ID_FILE_SAVE_AS);
    EXPECT_EQ(ContentsOf(PathOf("small.jpg")), Encoded(Decoded(oddWidth), {.quality = 35}));
    EXPECT_EQ(Frame().windowTitle(), "small.jpg - JPEG ARDELIN");
}

TEST_F(DocumentFilesTest, AFileOnTheCommandLineIsShownLikeAnyOther)
{
    ASSERT_TRUE(Start(Write("camera.jpg", WithExif(m_jpeg.sound, MakeJpeg(40, 30)))));
    EXPECT_EQ(qRound(Doc().m_dZoom * DamagedJpeg::kSize.width()), ImagePane().width());
    Trigger(ID_COPY);
    const QImage copy = QApplication::clipboard()->image();
    // Given the size and format of the copy, so that the two can differ only in their pixels.
    QImage white(copy.size(), copy.format());
    white.fill(Qt::white);
    EXPECT_EQ(copy.size(), DamagedJpeg::kSize);
    EXPECT_NE(copy, white);
    EXPECT_TRUE(ButtonOf(Child<CDlgSmall>(Frame()), "縮小画像を保存").isEnabled());
    EXPECT_GT(Doc().m_engine1.m_exifSegmentLength, 0);
    Open("plain.jpg", m_jpeg.sound);
    // A length left over from the file before would point into data that has no Exif segment.
    EXPECT_EQ(Doc().m_engine1.m_exifSegmentLength, 0);

    m_prompter.ExpectMessage("ﾌｧｲﾙｻｲｽﾞがｾﾞﾛです。");
    EXPECT_FALSE(Start(Write("empty.jpg", {})));
    EXPECT_FALSE(Frame().isVisible());
}

TEST_F(DocumentFilesTest, TheFourRecentFilesSurviveARestartUntilTheyVanish)
{
    const auto entries = [this] {
        QList<QAction*> found;
        for (QAction* action : Child<QMenu>(Frame()).actions()) {
            if (action->isVisible() && action->text().endsWith(".jpg"))
                found.append(action);
        }
        return found;
    };
    // The newest comes first and a repeated name moves up instead of appearing twice, so the six
    // openings give c, e, d, b, and a falls out as the fifth.
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "c.jpg"})
        Open(name, m_jpeg.sound);
    Start();
    QString names;
    for (const QAction* entry : entries())
        names += entry->text().right(5).left(1);
    ASSERT_EQ(names, "cedb");

    entries()[2]->trigger();
    EXPECT_EQ(Doc().m_strFilePath, PathOf("d.jpg"));
    fs::remove(PathOf("b.jpg"));
    m_prompter.ExpectMessage(platform::PathText(PathOf("b.jpg")));
    // Opening d made the order d, c, e, b, so the removed file is at index 3. Its entry goes when
    // it is chosen.
    entries()[3]->trigger();
    EXPECT_EQ(entries().size(), 3);
}

TEST_F(DocumentFilesTest, ARecentFileWhoseNameIsNotUtf8IsOpenedAgain)
{
    // A UTF-8 character cannot begin with 0x8E, so a path stored as ordinary text would come back
    // changed.
    const Path raw = Open("\x8E\xCA.jpg", m_jpeg.sound);
    Open("other.jpg", m_jpeg.sound);
    Start();
    for (QAction* action : Child<QMenu>(Frame()).actions()) {
        // The second entry, because the other file was opened later.
        if (action->isVisible() && action->text().startsWith("&2 "))
            action->trigger();
    }
    EXPECT_EQ(Doc().m_strFilePath, raw);
}
