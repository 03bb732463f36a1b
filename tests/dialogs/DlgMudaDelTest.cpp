/*
 * Checks the dialog that strips needless segments from a JPEG, logs what it did and opens the
 * result once it is saved. ShowFor hands a picture to the fake host and builds the dialog on it.
 * The tests add segments to m_picture, so m_picture itself is the expected result.
 */
#include "dialogs/DlgMudaDel.h"

#include "support/Pictures.h"
#include "support/Windows.h"
#include "toolkit/JpegHeaderList.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {

class DlgMudaDelTest : public CWindowTest {
protected:
    DlgMudaDelTest()
    {
        // FFFE is not among the markers to keep, which is why the segments added with 0xFE are
        // removed.
        m_list.LoadKeepMarkers({"FFD8", "FFE0", "FFDB", "FFC0", "FFC4", "FFDA", "FF00", "FFD9"});
    }

    // The host must hold the document before the dialog is built. A second call destroys the
    // earlier dialog, and with it the reference returned for it.
    CDlgMudaDel& ShowFor(ByteSpan photo)
    {
        m_host.OnOpenDocument(Write("photo.jpg", photo));
        m_dialog.emplace(m_host, m_list, nullptr).show();
        return *m_dialog;
    }

    const Bytes m_picture = MakeJpeg(64, 48);
    CFakeHost m_host;
    CJpegHeaderList m_list;
    std::optional<CDlgMudaDel> m_dialog;
};

} // namespace

TEST_F(DlgMudaDelTest, TheResultIsOpenedOnlyOnceItIsSaved)
{
    const Bytes photo = WithSegment(m_picture, 0xFE, BytesOf("note"));
    CDlgMudaDel& dialog = ShowFor(photo);
    // The log shows the length field and the content: 0006 counts its own two bytes and the four
    // of "note", 6E6F7465.
    EXPECT_TRUE(Shows(dialog, "ﾍｯﾀﾞ FFFE の次の情報を削除... 00066E6F7465\n"));
    EXPECT_EQ(TextOf(dialog, "totalBefore"), QString::number(photo.size()));
    EXPECT_EQ(TextOf(dialog, "totalAfter"), QString::number(m_picture.size()));

    m_prompter.ExpectQuestion("読み込みをし直しますか？", false);
    Click(dialog, "OK");
    const auto saveAs = [&](const Path& path) {
        m_prompter.ExpectQuestion("読み込みをし直しますか？", true);
        m_prompter.ExpectSave("名前を付けて保存", path);
    };
    // Saves over the opened file itself, so a failed write must leave the old content whole.
    saveAs(m_host.path);
    m_prompter.ExpectMessage("ﾌｧｲﾙを保存できません。");
    {
        const CFullDisk full;
        Click(dialog, "OK");
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(ContentsOf(m_host.path), photo);

    saveAs(PathOf("lean.jpg"));
    Click(dialog, "OK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(m_host.data, m_picture);
}

TEST_F(DlgMudaDelTest, WithoutAResultThereIsNothingToAccept)
{
    EXPECT_FALSE(ButtonOf(ShowFor(m_picture), "OK").isEnabled());
}

TEST_F(DlgMudaDelTest, OfAHugeLogBothEndsAreShown)
{
    Bytes photo = m_picture;
    // Ten segments of 60,000 bytes make 1,200,000 hexadecimal digits, three times the limit below,
    // so the middle has to be left out.
    for (int i = 0; i < 10; ++i)
        photo = WithSegment(photo, 0xFE, Bytes(60'000, 0x11));
    const QString shown = Child<QPlainTextEdit>(ShowFor(photo)).toPlainText();

    EXPECT_LT(shown.size(), 400'000);
    EXPECT_TRUE(shown.contains("の調査を開始します。"));
    EXPECT_TRUE(shown.contains("文字を省略しました"));
    EXPECT_TRUE(shown.endsWith("最適化したJPEGは処理前と同様に表示されます。\n"));
}

TEST_F(DlgMudaDelTest, TheLogOpensOnItsVerdict)
{
    Bytes photo = m_picture;
    for (int i = 0; i < 40; ++i)
        photo = WithSegment(photo, 0xFE, BytesOf("note"));
    const QScrollBar& scroll = *Child<QPlainTextEdit>(ShowFor(photo)).verticalScrollBar();
    // Without a log longer than its view the next check would hold trivially.
    ASSERT_GT(scroll.maximum(), 0);
    EXPECT_EQ(scroll.value(), scroll.maximum());
}
