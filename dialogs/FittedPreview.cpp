/*
 * Scales each picture once onto a canvas of fixed size, so that repainting only copies the canvas.
 * ShowPicture records the picture's size and the area it fills, and ShowRows relies on both to
 * redraw a strip in place. Clear forgets the size, which makes the next ShowRows draw the whole
 * picture.
 */
#include "dialogs/FittedPreview.h"

#include <QPainter>

namespace {
constexpr QColor kBackground(255, 200, 200);
constexpr QMargins kFrame(1, 1, 1, 1);
} // namespace

CFittedPreview::CFittedPreview(QSize size) : m_canvas(size, QImage::Format_RGB32)
{
    // A canvas of 300 by 200 gives a widget of 302 by 202; the extra pixel on each side is the
    // black frame.
    setFixedSize(size.grownBy(kFrame));
    Clear();
}

void CFittedPreview::ShowPicture(PixelView picture)
{
    Clear();
    QPainter painter(&m_canvas);
    m_pictureArea = CImageFunc::DrawRegionFitted(painter, picture, {0, 0, picture.width, picture.height},
                                                 m_canvas.size());
    m_pictureSize = {picture.width, picture.height};
}

void CFittedPreview::ShowRows(PixelView picture, RowRange rows)
{
    // A picture of another size would not line up with the rows already on the canvas.
    if (m_pictureSize != QSize(picture.width, picture.height) || m_pictureArea.isEmpty())
        return ShowPicture(picture);
    const RowRange shown = CImageFunc::ScaledRows(rows, picture.height, m_pictureArea.height());
    if (shown.IsEmpty())
        return;
    IplImageHeader strip;
    CImageFunc::CreateIplImage(strip, m_pictureArea.width(), shown.end - shown.begin);
    CImageFunc::ResampleRows(strip.bits(), m_pictureArea.size(), picture, shown);
    QPainter(&m_canvas).drawImage(m_pictureArea.topLeft() + QPoint(0, shown.begin), strip);
    update();
}

bool CFittedPreview::ShowJpeg(ByteSpan data, const IDocumentHost& host)
{
    CImageData picture;
    if (!host.ImageFunc().DecodeToImageData(data, picture, host.DisplayCodec()))
        return false;
    CImageFunc::MakeTrueColour(picture);
    ShowPicture(picture.View());
    return true;
}

void CFittedPreview::Clear()
{
    m_pictureSize = {};
    m_canvas.fill(kBackground);
    update();
}

void CFittedPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(kFrame.left(), kFrame.top(), m_canvas);
}
