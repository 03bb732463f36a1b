/*
 * Drives the picture pane and the hex pane with clicks and menu commands, then checks the
 * document's state and the pixels drawn. The layout arithmetic of the dump is tested on its own,
 * without a window. Clicks in the dump go through one helper that turns a byte's index into a pane
 * position, which holds only for rows of 16 bytes.
 */
#include "AppRig.h"
#include "app/ArdelinView.h"
#include "app/BinaryView.h"
#include "support/SearchSamples.h"

#include <QClipboard>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

using ImageViewTest = CAppRig;
using HexViewTest = CAppRig;

namespace {

/// The middle of a byte's hex pair in the first rows of a dump that has 16 bytes to the row.
QPoint CellOf(int index)
{
    // A character is 5 pixels wide and a row 10 high. The text begins at x 60 with 11 characters
    // of address, and two heading lines stand above the first row. Byte 17 is thus at x 60 + 5 *
    // 14 + 5 = 135 and y 10 * 3 + 5 = 35.
    return {60 + 5 * (11 + 3 * (index % 16)) + 5, 10 * (2 + index / 16) + 5};
}

} // namespace

TEST_F(ImageViewTest, AClickSnapsToTheGridOrSaysWhyNot)
{
    m_prompter.ExpectMessage("破損したJPEG画像を開いて下さい");
    ClickPicture({5, 5});
    Open("photo.jpg", MakeJpeg(96, 97));
    Trigger(ID_ACTUAL_SIZE);
    ClickPicture({13, 51});

    // The first two points snap to the top edge and to 96 of 97 rows. 94 snaps to 96, the
    // picture's full width, while 96 itself is already outside the picture. No refused click moves
    // the point set before.
    for (const auto& [point, message] : {std::pair{QPoint(13, 3), "最上部へのｱｲｺﾝ配置はできません"},
                                         {QPoint(13, 95), "最下部へのｱｲｺﾝ配置はできません"},
                                         {QPoint(94, 50), "もう少し左に配置して下さい。"},
                                         {QPoint(96, 50), "JPEG画像上の破損が開始する格子"}}) {
        m_prompter.ExpectMessage(message);
        ClickPicture(point);
    }
    EXPECT_EQ(Doc().m_engine1.m_damagePoint, QPoint(16, 48));
}

TEST_F(ImageViewTest, ZoomAndScrollingAreTakenIntoAccount)
{
    // Twice the pane's width makes the zoom on opening exactly one half.
    const QImage picture = Decoded(MakeJpeg(2 * ImagePane().width(), 500));
    Open("photo.jpg", MakeJpeg(picture.width(), picture.height()));
    ASSERT_EQ(Doc().m_dZoom, 0.5);
    ClickPicture({13, 100});
    // In the pane, 13 and 100 go to the multiples of 8 at 16 and 104, which half zoom doubles to
    // 32 and 208. Rounding the picture position 26, 200 to 8 would give 24, 200 instead.
    EXPECT_EQ(Doc().m_engine1.m_damagePoint, QPoint(32, 208));
    EXPECT_EQ(ImagePane().grab().toImage().pixel(200, 30), picture.pixel(400, 60));
    Trigger(ID_COPY);
    EXPECT_EQ(QApplication::clipboard()->image().size(), picture.size());
    EXPECT_EQ(QApplication::clipboard()->image().pixel(400, 60), picture.pixel(400, 60));

    Trigger(ID_ACTUAL_SIZE);
    // A QScrollBar clamps values to its range, so the range must have followed the new size before
    // the values are set.
    QApplication::processEvents();
    Frame().ImageView().horizontalScrollBar()->setValue(160);
    Frame().ImageView().verticalScrollBar()->setValue(80);
    ClickPicture({13, 100});
    EXPECT_EQ(Doc().m_engine1.m_damagePoint, QPoint(176, 184));
    const QImage marked = ImagePane().grab().toImage();
    EXPECT_EQ(marked.pixel(200, 30), picture.pixel(360, 110));

    Trigger(ID_SHOW_DAMAGE_POINT);
    // Picture point 176, 184 lies at 16, 104 once the pane is scrolled by 160, 80. The marker
    // reaches 7 pixels to the left of it and 24 above.
    const QRect marker(16 - 7, 104 - 24, 32, 32);
    EXPECT_NE(ImagePane().grab().toImage().copy(marker), marked.copy(marker));
    EXPECT_EQ(ImagePane().grab().toImage().pixel(16, 104), picture.pixel(176, 184));
}

TEST_F(ImageViewTest, FiveClicksPlaceTheBoundaryAndTheSixthBeginsAgain)
{
    Open("photo.jpg", m_jpeg.sound);
    m_prompter.ExpectMessage("正しい設定のために等倍ｳｨﾝﾄﾞｩで設定してください。");
    Trigger(ID_BOUNDARY_POINTS);
    Trigger(ID_ACTUAL_SIZE);
    // The refused click does not count as one of the five.
    m_prompter.ExpectMessage("もう少し右に配置して下さい。");
    ClickPicture({69, 40});
    for (int i = 0; i < 6; ++i)
        ClickPicture({80 + 16 * i, 40});

    // The first click set the damage point to 80 and the next four set the boundary points. The
    // sixth replaces only the damage point.
    EXPECT_EQ(Doc().m_engine1.m_damagePoint, QPoint(160, 40));
    EXPECT_THAT(Doc().m_engine1.m_boundaryPoints,
                testing::ElementsAre(QPoint(96, 40), QPoint(112, 40), QPoint(128, 40), QPoint(144, 40)));
}

TEST_F(ImageViewTest, TheDamagePointIsFoundAutomatically)
{
    Open("damaged.jpg", DiscolouredJpeg());
    Trigger(ID_DETECT_POINT);
    EXPECT_EQ(Doc().m_engine1.m_damagePoint, QPoint(152, 128));
}

TEST(HexLayoutTest, LinesAndHits)
{
    // A line of 16 bytes needs 480 pixels, yet a width of 400 still gets 16 bytes to the row.
    const CHexLayout layout({400, 100}, 35);
    EXPECT_EQ(layout.ColumnHeader(),
              "[ ADDR ] : 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F : 0123456789ABCDEF : [SUM]");
    EXPECT_EQ(layout.Ruler(),
              "---------:-------------------------------------------------:------------------:------");
    // The sum is 0x41 + 0xB1 + 0xFF = 0x1F1. B1 is a half-width katakana letter in Shift JIS, and
    // a dot stands for FF. Blanks fill the short row so that its columns stay in line.
    EXPECT_EQ(layout.RowText(32, FromHex("41 B1 FF")),
              "00000020 : 41 B1 FF                                        : Aｱ.              : 01F1 ");

    EXPECT_EQ(layout.ByteAt(CellOf(18), 1), 34);
    // The misses are one byte past the end of the 35, one column past the 16th, one pixel left of
    // the first pair at 115, and the last pixel row of the heading.
    for (const QPoint miss : {CellOf(35), CellOf(15) + QPoint(15, 0), QPoint(114, 25), QPoint(120, 19)})
        EXPECT_EQ(layout.ByteAt(miss, 0), std::nullopt);
}

TEST(HexLayoutTest, WideViewsAndHugeFiles)
{
    // 42 bytes end their line at x 1000, with the last digit of the sum: a pixel less cannot hold them.
    EXPECT_EQ(CHexLayout({1000, 100}, 0).BytesPerRow(), 42);
    // Each byte takes four characters, three for its hex and one for its text, so 41 bytes end 20
    // pixels earlier, at 980.
    EXPECT_EQ(CHexLayout({999, 100}, 0).BytesPerRow(), 41);
    // The last row holds 15 bytes. Rounding its end up to a full row would give 2^31, which an int
    // cannot hold.
    const CHexLayout huge({400, 100}, INT_MAX);
    EXPECT_EQ(huge.BytesOfRow(huge.FirstRowAt(huge.ScrollExtent())).end, std::size_t{INT_MAX});
}

TEST(HexLayoutTest, EveryRowOfALargeFileCanBeScrolledTo)
{
    // 1,250,000 rows: far more than the positions of a 16-bit scroll bar.
    const CHexLayout layout({400, 100}, 20'000'000);
    // A scroll bar's thumb stops one page short of the extent.
    const int last = layout.ScrollExtent() - layout.ScrollPage();
    int unseen = 0;
    // One step may pass several rows, but no more than a page shows; the excess is counted as rows
    // nobody can reach. With 65,536 positions a step would pass about 19 rows.
    for (int position = 0; position < last; ++position)
        unseen +=
            std::max(0, layout.FirstRowAt(position + 1) - layout.FirstRowAt(position) - layout.PageRows());
    EXPECT_EQ(unseen, 0);
    EXPECT_GE(layout.FirstRowAt(last) + layout.PageRows(), layout.TotalRows());
}

TEST_F(HexViewTest, TheCursorTheFillerAndTheStripAreDrawnWhereTheyBelong)
{
    Frame().resize(960, 480);
    Bytes data(20'000, 0x10);
    std::ranges::copy(FromHex("FF00FF00"), data.begin() + 4);
    // This run crosses the row's end at 32, and its last byte, 33, is expected to stay unmarked.
    std::ranges::copy(FromHex("FF00FF00"), data.begin() + 30);
    Open("data.bin", data);
    QApplication::processEvents();
    QTest::mouseClick(&HexPane(), Qt::LeftButton, {}, CellOf(17));
    ASSERT_EQ(Doc().m_nHexCursor, 17);

    const QImage shown = HexPane().grab().toImage();
    const auto hasColour = [&shown](int index, QRgb colour) {
        // Searches the 10 by 10 pixels around the middle of the pair, because where the colour
        // shows depends on the glyphs.
        for (int i = 0; i < 100; ++i) {
            if (shown.pixel(CellOf(index) + QPoint(i % 10 - 5, i / 10 - 5)) == colour)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hasColour(17, qRgb(50, 50, 50)));
    EXPECT_TRUE(hasColour(4, qRgb(255, 0, 0)) && hasColour(7, qRgb(255, 0, 0)));
    EXPECT_FALSE(hasColour(8, qRgb(255, 0, 0)) || hasColour(33, qRgb(255, 0, 0)));
    // The strip shows a byte as a grey of 255 less its value, so 0x10 gives 0xEF.
    EXPECT_EQ(shown.pixel(25, 200), qRgb(0xEF, 0xEF, 0xEF));

    // A click halfway down the strip scrolls the dump to the middle of the file, so its first cell
    // is then a byte near 10,000.
    QTest::mouseClick(&HexPane(), Qt::LeftButton, {}, {25, HexPane().height() / 2});
    QTest::mouseClick(&HexPane(), Qt::LeftButton, {}, CellOf(0));
    EXPECT_NEAR(Doc().m_nHexCursor, 10'000, 200);
}

TEST_F(HexViewTest, ASelectionIsMadeAndSavedButNeverOverTheOpenedFile)
{
    Trigger(ID_SELECT_ALL);
    m_prompter.ExpectMessage("選択範囲がありません");
    Trigger(ID_SAVE_SELECTION);

    const Path photo = Open("photo.jpg", m_jpeg.sound);
    // The commands work on the byte under the cursor, so the click has to come first.
    const auto atByte = [this](int index, CommandId id) {
        QTest::mouseClick(&HexPane(), Qt::LeftButton, {}, CellOf(index));
        Trigger(id);
    };
    atByte(100, ID_SELECTION_END);
    atByte(40, ID_SELECTION_START);
    m_prompter.ExpectMessage("終了位置が開始位置より前です。");
    atByte(32, ID_SELECTION_END);
    m_prompter.ExpectMessage("開始位置が終了位置より後です。");
    atByte(112, ID_SELECTION_START);

    // The link has another name but leads to the opened file, so comparing names alone would let
    // the save overwrite it.
    std::filesystem::create_symlink(photo, PathOf("link.jpg"));
    m_prompter.ExpectSave("選択範囲を名前を付けて保存", PathOf("link.jpg"));
    m_prompter.ExpectMessage("開いているﾌｧｲﾙとは別の名前で保存して下さい。");
    Trigger(ID_SAVE_SELECTION);
    m_prompter.ExpectSave("選択範囲を名前を付けて保存", PathOf("piece.jpg"));
    Trigger(ID_SAVE_SELECTION);
    EXPECT_EQ(ContentsOf(PathOf("piece.jpg")), Bytes(&m_jpeg.sound[40], &m_jpeg.sound[101]));
    // The selection grows from 61 to 81 bytes, so the piece saved before can be told from anything
    // the failed save writes.
    atByte(20, ID_SELECTION_START);
    {
        const CFullDisk full(70);
        m_prompter.ExpectSave("選択範囲を名前を付けて保存", PathOf("piece.jpg"));
        m_prompter.ExpectMessage("ﾌｧｲﾙを保存できません。");
        Trigger(ID_SAVE_SELECTION);
    }
    EXPECT_EQ(ContentsOf(PathOf("piece.jpg")), Bytes(&m_jpeg.sound[40], &m_jpeg.sound[101]));

    m_dialogs.Expect("指定範囲の設定", [](QDialog& dialog) {
        Click(dialog, "ﾌｧｲﾙの最後まで設定");
        Click(dialog, "OK");
    });
    atByte(16, ID_SELECTION_RANGE);
    EXPECT_EQ(Doc().SelectedBytes().size(), m_jpeg.sound.size() - 16);
    // OK without setting a range drops the selection made just before.
    m_dialogs.Expect("指定範囲の設定", [](QDialog& dialog) { Click(dialog, "OK"); });
    atByte(16, ID_SELECTION_RANGE);
    EXPECT_FALSE(Doc().HasSelection());
}

TEST_F(HexViewTest, ALineWiderThanThePaneIsScrolledIntoView)
{
    Frame().resize(960, 480);
    auto& splitter = dynamic_cast<QSplitter&>(*Frame().centralWidget());
    splitter.setSizes({660, 300});
    Open("data.bin", Bytes(64, 0x10));
    QApplication::processEvents();
    QScrollBar& bar = *Child<CBinaryView>(Frame()).horizontalScrollBar();
    bar.setValue(bar.maximum());

    // The sum of the first row ends at the pane's right edge, and its last byte can be picked.
    const QPoint lastByte = CellOf(15) - QPoint(bar.value(), 0);
    ASSERT_LT(lastByte.x(), HexPane().width());
    QTest::mouseClick(&HexPane(), Qt::LeftButton, {}, lastByte);
    EXPECT_EQ(Doc().m_nHexCursor, 15);
    EXPECT_EQ(HexPane().grab().toImage().pixel(lastByte + QPoint(-4, 4)), qRgb(50, 50, 50));
    // The line has 84 characters: 11 of address, 48 of hex, 2 between, 16 of text, 3 between and 4
    // of sum. With the 60 pixels on the left that is 480, and the bar covers what the pane cannot
    // show.
    EXPECT_EQ(bar.maximum(), 60 + 5 * (11 + 3 * 16 + 2 + 16 + 3 + 4) - HexPane().width());
}
