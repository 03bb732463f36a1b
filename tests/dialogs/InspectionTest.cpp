/*
 * Feeds damaged files to the inspection, which judges them, repairs what it can and offers to open
 * the result. ExpectOffer queues the verdict, the question and the save; Inspect then fills in the
 * dialog and runs it. What the fake host holds afterwards shows what was opened. Expectations have
 * to be queued before Inspect, which checks that none is left over.
 */
#include "dialogs/Inspection.h"

#include "dialogs/DlgNotOpen.h"
#include "platform/Text.h"
#include "support/Exif.h"
#include "support/Pictures.h"
#include "support/Windows.h"
#include "toolkit/JpegHeaderList.h"

#include <QPushButton>

namespace {

class InspectionTest : public CWindowTest {
protected:
    // Without a second path the field for the second half is left empty.
    void Inspect(const Path& first, const Path& second = {})
    {
        m_dialogs.Expect("破損JPEGﾌｧｲﾙを検査して開く", [&](QDialog& dialog) {
            Type(dialog, "damagedFile", platform::PathText(first));
            Type(dialog, "secondHalf", platform::PathText(second));
            Click(dialog, "OK");
        });
        RunInspection(m_host, m_list, nullptr);
        EXPECT_TRUE(m_prompter.IsUsedUp());
    }

    void ExpectOffer(const QString& verdict, const Path& saveAs)
    {
        m_prompter.ExpectMessage(verdict);
        m_prompter.ExpectQuestion("結果のﾌｧｲﾙを保存して読み込みを行いますか？", true);
        m_prompter.ExpectSave("名前を付けて保存", saveAs);
    }

    // Takes off the end marker along with the last of the picture data. The picture must have at
    // least 500 bytes.
    static Bytes CutOff(const Bytes& jpeg) { return {jpeg.begin(), jpeg.end() - 500}; }

    const Bytes m_picture = MakeJpeg(96, 64);
    const Bytes m_camera = WithExif(m_picture, MakeJpeg(16, 12));
    // Carries an end marker inside the Exif data, which must not be taken for the end of the
    // picture.
    const Bytes m_strayEnd = WithExif(m_picture, MakeJpeg(16, 12), false, FromHex("FFD9"));
    /// Maker notes that hold the bytes of an end marker.
    const Bytes m_makerNotes = WithSegment(m_picture, 0xE1, FromHex("12 34FFD9 56"));
    CFakeHost m_host;
    CJpegHeaderList m_list;
};

} // namespace

TEST_F(InspectionTest, WhatCanBeShownIsSavedAndOpened)
{
    const char* const cutOff = "ﾌｧｲﾙが途中で切れているため";
    const Bytes end = FromHex("FFD9");
    const Bytes junk = FromHex("FF01");
    const Bytes cut = CutOff(m_picture);
    // Each case gives the input, part of the verdict and the bytes to be opened. A missing end
    // marker is appended. A lone FF at the cut becomes part of it, so the file ends in FFD9 and
    // not FFFFD9, while a complete FF00 is kept as data. Junk before or after the picture is
    // dropped.
    const std::tuple<Bytes, const char*, Bytes> cases[] = {
        {m_camera, "正常な画像ﾌｧｲﾙです。", m_camera},
        {m_strayEnd, "正常な画像ﾌｧｲﾙです。", m_strayEnd},
        {m_makerNotes, "正常な画像ﾌｧｲﾙです。", m_makerNotes},
        {Joined({ByteSpan(m_picture).first(m_picture.size() - 2), FromHex("FFD0")}), "仮修復しました。",
         Joined({ByteSpan(m_picture).first(m_picture.size() - 2), FromHex("FFD0"), end})},
        {CutOff(m_camera), cutOff, Joined({CutOff(m_camera), end})},
        {CutOff(m_strayEnd), cutOff, Joined({CutOff(m_strayEnd), end})},
        {Joined({cut, FromHex("FF")}), cutOff, Joined({cut, end})},
        {Joined({cut, FromHex("FF00")}), cutOff, Joined({cut, FromHex("FF00"), end})},
        {Joined({junk, m_camera, junk}), "ﾃﾞｼﾞﾀﾙｶﾒﾗで撮影された", m_camera},
        {Joined({junk, m_picture}), "画像作成ｿﾌﾄで保存された", m_picture},
    };
    for (const auto& [data, verdict, result] : cases) {
        ExpectOffer(verdict, PathOf("rescued.jpg"));
        Inspect(Write("damaged.jpg", data));
        EXPECT_EQ(m_host.data, result) << verdict;
    }
}

TEST_F(InspectionTest, WhatCannotIsOnlyReported)
{
    // An empty file, plain text without any FF, and an FF00, which is no marker. No question or
    // save is queued, so an offer would fail the test.
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "解析に失敗しました。"},
        {BytesOf("text"), "偽装JPEGﾌｧｲﾙです。"},
        {FromHex("12 FF00 34"), "ﾌｧｲﾙが完全に不正なようです。"},
    };
    for (const auto& [data, verdict] : cases) {
        m_prompter.ExpectMessage(verdict);
        Inspect(Write("damaged.jpg", data));
    }
    m_prompter.ExpectMessage("ﾌｧｲﾙ1を開くことができません。");
    Inspect(PathOf("missing"));
    m_prompter.ExpectMessage("ﾌｧｲﾙ2を開くことができません。");
    // The first file is still there from the loop, so only the second can be the one reported.
    Inspect(PathOf("damaged.jpg"), PathOf("missing"));
    // One check serves all the runs above, since nothing may have been opened in any of them.
    EXPECT_EQ(m_host.path, Path());
}

TEST_F(InspectionTest, TwoHalvesAreJoined)
{
    ExpectOffer("正常な画像ﾌｧｲﾙです。", PathOf("whole.jpg"));
    // The last 500 bytes are exactly what CutOff removed, so the joined halves equal the whole.
    Inspect(Write("first", CutOff(m_camera)), Write("second", ByteSpan(m_camera).last(500)));
    EXPECT_EQ(m_host.data, m_camera);
}

TEST_F(InspectionTest, AFailedSaveKeepsTheOldFileAndOpensNothing)
{
    const Path damaged = Write("damaged.jpg", CutOff(m_picture));
    // The result is to be saved over the damaged file itself, so a failed write could destroy the
    // only copy.
    ExpectOffer("修復で画像が表示ができるようになりました。", damaged);
    m_prompter.ExpectMessage("ﾌｧｲﾙを保存できません。");
    {
        const CFullDisk full;
        Inspect(damaged);
    }
    EXPECT_EQ(ContentsOf(damaged), CutOff(m_picture));
    EXPECT_EQ(m_host.path, Path());
}

TEST_F(InspectionTest, ChosenPathsAreRememberedUntilTheyAreCleared)
{
    CDlgNotOpen dialog(nullptr);
    dialog.show();
    // The buttons are told apart by position: the first chooses the damaged file, the second the
    // other half.
    const std::vector<QPushButton*> buttons = ChildrenOf<QPushButton>(dialog);
    m_prompter.ExpectOpen("切れた後半のﾌｧｲﾙを選択", PathOf("後半.bin"));
    buttons[1]->click();
    // The first path is still empty. The refusal leaves the dialog open, and the second path
    // chosen before it is remembered all the same.
    m_prompter.ExpectMessage("ﾌｧｲﾙを指定して下さい。");
    Click(dialog, "OK");
    EXPECT_TRUE(dialog.isVisible());

    m_prompter.ExpectOpen("開けないJPEGﾌｧｲﾙの選択", PathOf("chosen.jpg"));
    buttons[0]->click();
    // A typed path counts for this dialog but is not remembered: the next one starts with the path
    // that was chosen.
    Type(dialog, "damagedFile", "typed.jpg");
    Click(dialog, "OK");
    EXPECT_EQ(dialog.DamagedFile(), "typed.jpg");

    const CDlgNotOpen next(nullptr);
    EXPECT_EQ(next.DamagedFile(), PathOf("chosen.jpg"));
    EXPECT_EQ(next.SecondHalf(), PathOf("後半.bin"));
    Click(next, "消す");
    EXPECT_EQ(next.DamagedFile(), Path());
    // A fresh dialog shows that clearing reached the stored paths and not just the fields.
    EXPECT_EQ(CDlgNotOpen(nullptr).SecondHalf(), Path());
}
