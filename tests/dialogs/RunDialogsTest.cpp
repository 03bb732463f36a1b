/*
 * Drives the dialogs that ask for byte positions and gaps before a repair run, and the windows
 * shown while one is under way. Unless a test brings its own data, the positions refer to 1000
 * bytes held by m_first. The input tests type into named fields, press OK through Submit and read
 * the accepted values back. A message box is answered during the click that raises it, so its
 * expected text must be given to m_prompter before that click. The last two tests send keys to
 * progress windows and compare grabbed previews.
 */
#include "dialogs/DlgArxAll.h"
#include "dialogs/DlgArxBegin.h"
#include "dialogs/DlgByteStart.h"
#include "dialogs/DlgHani.h"
#include "dialogs/DlgTryOpen.h"
#include "dialogs/DlgWait.h"
#include "dialogs/DlgWaitArx.h"
#include "dialogs/FittedPreview.h"
#include "support/Pictures.h"
#include "support/Windows.h"

#include <QSlider>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr char kBeyondFile[] = "ﾌｧｲﾙの上限を超えています！";

class RunDialogsTest : public CWindowTest {
protected:
    RunDialogsTest() { m_first.SetData(std::make_shared<const Bytes>(1000, 1)); }

    /// Types the start and a second field, and presses OK; true when the dialog took them.
    static bool Submit(QDialog& dialog, const char* start, const char* secondField = nullptr,
                       const char* text = "")
    {
        Type(dialog, "start", start);
        if (secondField)
            Type(dialog, secondField, text);
        // A refused OK leaves the dialog's result as it was, so without this reset an earlier
        // acceptance would be reported again.
        dialog.setResult(QDialog::Rejected);
        Click(dialog, "OK");
        return dialog.result() == QDialog::Accepted;
    }

    // Both engines get the same three objects, and members are constructed in the order of their
    // declaration, so these must stand before m_first and m_second.
    Bytes m_bestData;
    int m_bestScore = 0;
    std::mutex m_mutex;
    CRepairEngine m_first{m_bestData, m_bestScore, m_mutex};
    CRepairEngine m_second{m_bestData, m_bestScore, m_mutex};
};

} // namespace

TEST_F(RunDialogsTest, TheStartByteAndItsProposalLieInTheData)
{
    // The position in the picture is scaled to the data: (1500 * 4000 + 2000) of 12,000,000 pixels
    // is 6,002,000, and at half a byte per pixel that gives 3,001,000. The product before the
    // division, about 3.6e13, does not fit in 32 bits.
    EXPECT_EQ(CDlgByteStart({2000, 1500}, {4000, 3000}, 6'000'000, nullptr).StartByte(), 3'001'000);
    // A position outside the picture would scale to an offset far beyond the data, so the proposal
    // stops at the last byte, 999.
    CDlgByteStart dialog({136, 352}, {10, 10}, 1000, nullptr);
    EXPECT_EQ(TextOf(dialog, "start"), "999");

    // Offsets count from 0, so the data size itself, 1000, is the first value refused as beyond
    // the file.
    for (const auto& [text, message] : {std::pair{"1000", kBeyondFile},
                                        {"-1", "0 から 999999999 までの整数を入力してください。"},
                                        {"", "整数を入力してください。"}}) {
        m_prompter.ExpectMessage(message);
        EXPECT_FALSE(Submit(dialog, text));
    }
    // Full-width digits count as digits and are read as 12.
    EXPECT_TRUE(Submit(dialog, "１２"));
    EXPECT_EQ(dialog.StartByte(), 12);
}

TEST_F(RunDialogsTest, ARangeLiesInTheData)
{
    CDlgTryOpen tryOpen({}, 1000, nullptr);
    // The end must be greater than the start, so an empty range 5 to 5 is refused. An end of 1001
    // is one more than the data size.
    for (const auto& [start, end, message] : {std::tuple{"5", "5", "上限のﾃﾞｰﾀを大きくして下さい！"},
                                              {"5", "1001", kBeyondFile},
                                              {"-5", "10", "検索開始位置を正しく指定して下さい。"}}) {
        m_prompter.ExpectMessage(message);
        EXPECT_FALSE(Submit(tryOpen, start, "end", end));
    }

    CDlgHani hani({.saveEvery = true}, 1000, nullptr);
    // The setting passed in is true, yet the dialog starts with this option off.
    EXPECT_FALSE(hani.Parameters().saveEvery);
    Child<QSlider>(hani).setValue(3);
    // The end typed here lies one past the range: 1000 is accepted for 1000 bytes and comes back
    // as the last offset, 999.
    EXPECT_TRUE(Submit(hani, "990", "end", "1000"));
    EXPECT_EQ(hani.Parameters().rangeStart, 990);
    EXPECT_EQ(hani.Parameters().rangeEnd, 999);
    EXPECT_EQ(hani.Parameters().scoreStep, 3);
}

TEST_F(RunDialogsTest, FillerRunsBeyondTheExifBlockAreListedAndPicked)
{
    // The runs of 00 start at 1, 5, 9, 12 and 30, with lengths 3, 3, 2, 3 and 4. The runs of 0F
    // start at 16 and 23, with lengths 6 and 7.
    m_first.SetData(std::make_shared<const Bytes>(
        FromHex("01 000000 01 000000 01 0000 01 000000 01 0F0F0F0F0F0F 01 0F0F0F0F0F0F0F 00000000")));
    // With this length the runs at 1 and 5 are both left out, although the second starts after
    // offset 4. The run at 9 is missing from the list because 2 bytes are too few.
    m_first.m_exifSegmentLength = 4;
    CDlgArxAll dialog(m_first, nullptr);
    auto& list = Child<QTreeWidget>(dialog);
    const auto rows = [&list] {
        QStringList texts;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            texts.append(list.topLevelItem(i)->text(0) + '+' + list.topLevelItem(i)->text(1));
        return texts.join(' ');
    };
    EXPECT_EQ(rows(), "12+3 30+4");

    // The filler is typed in decimal, so 15 looks for 0F. The run of 6 at 16 is not listed, while
    // the run of 7 at 23 is.
    Type(dialog, "filler", "15");
    Click(dialog, "更新");
    EXPECT_EQ(rows(), "23+7");
    list.setCurrentItem(list.topLevelItem(0));
    EXPECT_EQ(TextOf(dialog, "start") + '+' + TextOf(dialog, "size"), "23+7");
}

TEST_F(RunDialogsTest, TheExhaustiveAttackIsCheckedAndConfirmed)
{
    CDlgArxAll dialog(m_first, nullptr);
    // 998 + 3 is 1001, one byte too many. In the second case the sum of start and size exceeds a
    // 32-bit int, and it must still be refused rather than wrap to a negative end.
    for (const auto& [start, size, message] : {std::tuple{"998", "3", kBeyondFile},
                                               {"2147483647", "2147483647", kBeyondFile},
                                               {"-1", "3", "検索開始位置を正しく指定して下さい。"},
                                               {"5", "-2", "破損ｻｲｽﾞが指定されていません。"}}) {
        m_prompter.ExpectMessage(message);
        EXPECT_FALSE(Submit(dialog, start, "size", size));
    }
    // Size 1000 from 0 fits the data exactly, so the question about the number of trials is
    // reached. Answering no keeps the dialog open.
    m_prompter.ExpectQuestion("検索回数が多すぎて", false);
    EXPECT_FALSE(Submit(dialog, "0", "size", "1000"));
    m_prompter.ExpectQuestion("検索回数は、216回です。", true);
    EXPECT_TRUE(Submit(dialog, "997", "size", "3"));
}

TEST_F(RunDialogsTest, AGapMustFitBothTheDataAndTheReference)
{
    CDlgArxBegin dialog(m_first, m_second, nullptr);
    Click(dialog, "外部入力ｼｿｰﾗｽJPEGﾃﾞｰﾀを使う");
    // Clicking the button opens the file choice and then, for a bad file, the message, so both are
    // scripted in that order before the click.
    const auto choose = [&](const Path& reference, const char* refusal = nullptr) {
        m_prompter.ExpectOpen("外部入力ｼｿｰﾗｽJPEGﾃﾞｰﾀの選択", reference);
        if (refusal)
            m_prompter.ExpectMessage(refusal);
        Click(dialog, "選択");
    };

    choose(PathOf("missing.jpg"), "ﾌｧｲﾙ1を開くことができません。");
    choose(Write("empty.jpg", {}), "指定されたﾌｧｲﾙは長さがｾﾞﾛです。");
    // Neither refused file has become the reference, so OK still reports that none is chosen.
    m_prompter.ExpectMessage("ｼｿｰﾗｽとするJPEG画像が選択されていません。");
    EXPECT_FALSE(Submit(dialog, "990", "size", "10"));

    // The gap ends at 990 + 10 = 1000, which fits the data but not this reference of 999 bytes.
    choose(Write("short.jpg", Bytes(999)));
    m_prompter.ExpectMessage(kBeyondFile);
    EXPECT_FALSE(Submit(dialog, "990", "size", "10"));

    // Now the reference is long enough and the 1000 bytes of data set the limit: 990 + 11 is
    // refused, 990 + 10 just fits.
    choose(Write("long.jpg", Bytes(5000)));
    m_prompter.ExpectMessage(kBeyondFile);
    EXPECT_FALSE(Submit(dialog, "990", "size", "11"));
    EXPECT_TRUE(Submit(dialog, "990", "size", "10"));
    EXPECT_TRUE(dialog.Parameters().useReference);
    EXPECT_EQ(m_second.m_referenceFile->size(), 5000U);
}

TEST_F(RunDialogsTest, ProgressWindowsIgnoreEnterAndAskToStopOnEscapeOrClose)
{
    int stops = 0;
    CDlgWait single([&stops] { ++stops; }, nullptr);
    CDlgWaitArx dual([&stops] { ++stops; }, nullptr);
    for (QWidget* window : std::initializer_list<QWidget*>{&single, &dual}) {
        stops = 0;
        window->show();
        QTest::keyClick(window, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(stops, 0);
        QTest::keyClick(window, Qt::Key_Escape);
        window->close();
        // Escape and close each ask once, and Enter not at all.
        EXPECT_EQ(stops, 2);
    }
    // The two windows differ after the same steps: the first stays on the screen after close, the
    // second is gone.
    EXPECT_TRUE(single.isVisible());
    EXPECT_FALSE(dual.isVisible());
}

TEST_F(RunDialogsTest, APreviewRedrawsTheChangedRowsAsItWouldTheWholePicture)
{
    const QImage before = MakePicture(300, 200);
    QImage after = before;
    const QImage other = MakePicture(300, 200, 1);
    // The pictures share their pixels until the first scanLine call on the copy, which detaches it
    // and so leaves the first picture unchanged. Rows 90 to 129 are replaced, matching the
    // half-open range {90, 130} used below.
    for (int y = 90; y < 130; ++y)
        std::copy_n(other.constScanLine(y), other.bytesPerLine(), after.scanLine(y));
    const QImage smaller = MakePicture(100, 200);
    const auto preview = [](const CRunWindow& window) {
        return Child<CFittedPreview>(window).grab().toImage();
    };
    // A new window given a picture without a row range draws all of it, which serves as the
    // expected image.
    const auto shownWhole = [&preview](const QImage& picture) {
        CDlgWait window([] {}, nullptr);
        window.UpdatePreview(CImageFunc::ViewOf(picture), std::nullopt);
        return preview(window);
    };

    CDlgWait window([] {}, nullptr);
    // Before the first picture, and for one of another size, the rows are not enough.
    window.UpdatePreview(CImageFunc::ViewOf(before), RowRange{0, 1});
    EXPECT_EQ(preview(window), shownWhole(before));
    // The preview is scaled to fit, so redrawing only these rows must also get the pixels at the
    // edges of the changed band right, or the images differ.
    window.UpdatePreview(CImageFunc::ViewOf(after), RowRange{90, 130});
    EXPECT_EQ(preview(window), shownWhole(after));
    window.UpdatePreview(CImageFunc::ViewOf(smaller), RowRange{0, 1});
    EXPECT_EQ(preview(window), shownWhole(smaller));
}
