/*
 * Checks the window that shows the thumbnail held in a photo and saves it byte for byte. Open
 * gives the bytes to the fake host and has the window read them again. Its result is 0 for a file
 * without Exif data, but not for one whose thumbnail is damaged.
 */
#include "dialogs/DlgSmall.h"

#include "support/Exif.h"
#include "support/Pictures.h"
#include "support/Windows.h"
#include "toolkit/ExifReader.h"

#include <QAbstractButton>
#include <QPainter>

namespace {

constexpr char kSave[] = "縮小画像を保存";

class DlgSmallTest : public CWindowTest {
protected:
    int Open(const Bytes& file)
    {
        m_host.data = file;
        return m_window.UpdateThumbnail();
    }

    const Bytes m_picture = MakeJpeg(64, 48);
    const Bytes m_thumbnail = MakeJpeg(160, 120, {}, 1);
    const Bytes m_photo = WithExif(m_picture, m_thumbnail);
    CFakeHost m_host;
    CExifReader m_reader;
    // Declared last because it is built on the host and the reader.
    CDlgSmall m_window{m_host, m_reader, nullptr};
};

} // namespace

TEST_F(DlgSmallTest, TheThumbnailIsShownInItsFrameAndSavedAsItIs)
{
    EXPECT_EQ(Open(m_photo), std::ssize(m_photo) - std::ssize(m_picture) - 2);
    m_window.show();

    // The 160 by 120 thumbnail has a border of one pixel: white at the top and left, black at the
    // bottom and right. The left line is 121 high, so the lower left corner stays black.
    QImage framed(162, 122, QImage::Format_RGB32);
    framed.fill(Qt::black);
    QPainter painter(&framed);
    painter.fillRect(0, 0, 162, 1, Qt::white);
    painter.fillRect(0, 0, 1, 121, Qt::white);
    painter.drawImage(1, 1, Decoded(m_thumbnail));
    EXPECT_EQ(m_window.grab({19, 49, 162, 122}).toImage().convertToFormat(framed.format()), framed);

    m_prompter.ExpectSave("名前を付けて保存", PathOf("small.jpg"));
    Click(m_window, kSave);
    EXPECT_EQ(ContentsOf(PathOf("small.jpg")), m_thumbnail);

    // The folder does not exist, so the save fails and is reported.
    m_prompter.ExpectSave("名前を付けて保存", PathOf("missing/small.jpg"));
    m_prompter.ExpectMessage("ﾌｧｲﾙを保存できません。");
    Click(m_window, kSave);
}

TEST_F(DlgSmallTest, AFileWithoutASoundThumbnailClearsTheWindow)
{
    m_window.show();
    const QImage blank = m_window.grab().toImage();
    for (const Bytes& file : {m_picture, WithExif(m_picture, ByteSpan(m_thumbnail).first(900)),
                              Bytes(m_photo.begin(), m_photo.begin() + 900)}) {
        // A good photo comes first each time; otherwise the window would be blank anyway.
        Open(m_photo);
        EXPECT_EQ(Open(file) == 0, file == m_picture);
        EXPECT_FALSE(ButtonOf(m_window, kSave).isEnabled());
        EXPECT_EQ(m_window.grab().toImage(), blank);
    }
}

TEST_F(DlgSmallTest, TheRectangleIsKept)
{
    const QRect moved(30, 40, 320, 240);
    // This window is destroyed at the end of the statement, so the next one can only know the
    // rectangle from what was stored.
    CDlgSmall(m_host, m_reader, nullptr).setGeometry(moved);
    EXPECT_EQ(CDlgSmall(m_host, m_reader, nullptr).geometry(), moved);
}
