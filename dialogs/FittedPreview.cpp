#include "dialogs/FittedPreview.h"

#include <QPainter>

namespace {
constexpr QColor kBackground(255, 200, 200);
constexpr QMargins kFrame(1, 1, 1, 1);
} // namespace

CFittedPreview::CFittedPreview(QSize size) : m_canvas(size, QImage::Format_RGB32)
{
    setFixedSize(size.grownBy(kFrame));
    Clear();
}

void CFittedPreview::ShowPicture(PixelView picture)
{
    Clear();
    QPainter painter(&m_canvas);
    CImageFunc::DrawRegionFitted(painter, picture, {0, 0, picture.width, picture.height}, m_canvas.size());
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
    m_canvas.fill(kBackground);
    update();
}

void CFittedPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(kFrame.left(), kFrame.top(), m_canvas);
}
