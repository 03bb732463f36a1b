/*
 * Finds the embedded thumbnail in the host's data, decodes it and paints it with a one-pixel frame
 * below the top row. UpdateThumbnail drives this and has to be called again when the data changes;
 * painting uses only the image decoded last. The same call decides whether the save button can be
 * used.
 */
#include "dialogs/DlgSmall.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "toolkit/ExifReader.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr QPoint kThumbnailCorner(20, 50);
constexpr int kGapBelowTopRow = 4;
constexpr QSize kSizeWithoutStoredRect(290, 190);
} // namespace

CDlgSmall::CDlgSmall(IDocumentHost& host, CExifReader& exifReader, QWidget* parent)
    : CToolWindow("縮小画像", parent),
      m_host(host),
      m_exifReader(exifReader),
      m_saveButton(Button("縮小画像を保存", this, [this] { OnSaveThumbnail(); })),
      m_topRow(Row({m_saveButton, Label("ﾌｧｲﾙに書き込まれた\r縮小画像情報です"), Stretch{}}))
{
    m_saveButton->setEnabled(false);
    setLayout(Column({m_topRow, Stretch{}}));
    resize(kSizeWithoutStoredRect);
    // Comes after the resize, so that a stored rectangle takes precedence over the default size.
    RestoreRect(settings::kThumbnailWindowRect);
}

CDlgSmall::~CDlgSmall()
{
    StoreRect(settings::kThumbnailWindowRect);
}

int CDlgSmall::UpdateThumbnail()
{
    const ByteSpan file = m_host.Data();
    const auto [block, range] = m_exifReader.FindThumbnail(file);
    m_saveButton->setEnabled(ExtractThumbnail(file.subspan(range.begin, range.end - range.begin)));
    update();
    return block.segmentLength;
}

// Keeps the raw bytes and the decoded image in step: both are filled on success and both are
// emptied on empty or undecodable input. The result is also the state of the save button.
bool CDlgSmall::ExtractThumbnail(ByteSpan jpeg)
{
    if (!jpeg.empty() && m_host.ImageFunc().DecodeToIpl(jpeg, m_thumbnail, m_host.DisplayCodec())) {
        m_jpeg.assign(jpeg.begin(), jpeg.end());
        return true;
    }
    m_jpeg.clear();
    CImageFunc::ReleaseIplImage(m_thumbnail);
    return false;
}

void CDlgSmall::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawThumbnail(painter);
}

void CDlgSmall::DrawThumbnail(QPainter& painter) const
{
    if (m_thumbnail.isNull())
        return;
    // A large font pushes the picture down.
    const int left = kThumbnailCorner.x();
    const int top = std::max(kThumbnailCorner.y(), m_topRow->geometry().bottom() + kGapBelowTopRow);
    const int right = left + m_thumbnail.width();
    const int bottom = top + m_thumbnail.height();
    painter.drawImage(left, top, m_thumbnail);
    // The frame lies just outside the picture. For one of 160 x 120 at (20, 50) it covers columns
    // 19 and 180 and rows 49 and 170.
    DrawLine(painter, {left - 1, top - 1}, {left - 1, bottom}, Qt::white, 1);
    DrawLine(painter, {left - 1, top - 1}, {right + 1, top - 1}, Qt::white, 1);
    DrawLine(painter, {right, top}, {right, bottom + 1}, Qt::black, 1);
    DrawLine(painter, {left - 1, bottom}, {right, bottom}, Qt::black, 1);
}

// For a thin line the end is moved back by one step along the longer axis. From (19, 49) to (19,
// 170) the span is (0, 121) and steps is 121, so the line ends at (19, 169).
void CDlgSmall::DrawLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour, int width)
{
    if (width <= 1) {
        const QPoint span = to - from;
        const int steps = std::max(std::abs(span.x()), std::abs(span.y()));
        // A line of no length has no point left to draw, and the division below needs steps above
        // zero.
        if (steps == 0)
            return;
        to -= span / steps;
    }
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.restore();
}

void CDlgSmall::OnSaveThumbnail()
{
    // A copy, since this window is not modal and may be refreshed while the name is asked for.
    SaveJpegAs(Bytes(m_jpeg));
}
