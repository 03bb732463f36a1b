#include "app/ArdelinDoc.h"
#include "app/ArdelinView.h"
#include "dialogs/DlgSmall.h"
#include "dialogs/Look.h"

#include <QPainter>
#include <QScrollBar>

namespace {

constexpr QSize kMarkerSize(32, 32);
/// The pixel of a marker that lies on the marked point.
constexpr QPoint kMarkerTip(7, 24);
constexpr QPoint kHalfMarkerLine(32, 0);
constexpr int kPagesPerPicture = 2;
constexpr int kLinesPerPicture = 50;

void SetScrollSize(QScrollBar& bar, int total, int visible)
{
    bar.setRange(0, std::max(0, total - visible));
    bar.setPageStep(total / kPagesPerPicture);
    bar.setSingleStep(std::max(1, total / kLinesPerPicture));
}

} // namespace

void CArdelinView::resizeEvent(QResizeEvent*)
{
    Relayout();
}

void CArdelinView::Relayout()
{
    const QSize picture = m_document.m_sizeImage;
    const QSizeF client = maximumViewportSize().expandedTo({1, 1});
    const bool fit = m_document.m_bFitToWindow;
    m_document.m_dZoom =
        fit ? 1 / std::max(picture.width() / client.width(), picture.height() / client.height()) : 1;
    RenderDisplay();
    UpdateScrollSizes(fit ? QSize(0, 0) : picture);
    Redraw();
}

void CArdelinView::RenderDisplay()
{
    const IplImageHeader& picture = m_document.m_pImage;
    if (picture.size() == DisplaySize()) {
        m_pDisplayImage = picture;
        return;
    }
    CImageFunc::CreateIplImage(m_pDisplayImage, DisplaySize().width(), DisplaySize().height());
    if (!picture.isNull())
        CImageFunc::Resample(m_pDisplayImage.bits(), m_pDisplayImage.size(), CImageFunc::ViewOf(picture));
}

void CArdelinView::RenderRows(RowRange rows)
{
    const IplImageHeader& picture = m_document.m_pImage;
    RowRange shown = rows;
    if (m_pDisplayImage.size() != picture.size()) {
        shown = CImageFunc::ScaledRows(rows, picture.height(), m_pDisplayImage.height());
        if (shown.IsEmpty())
            return;
        CImageFunc::ResampleRows(m_pDisplayImage.scanLine(shown.begin), m_pDisplayImage.size(),
                                 CImageFunc::ViewOf(picture), shown);
    }
    viewport()->update(QRect(0, shown.begin, m_pDisplayImage.width(), shown.end - shown.begin)
                           .translated(-ScrollPosition()));
}

void CArdelinView::UpdateScrollSizes(QSize total)
{
    SetScrollSize(*horizontalScrollBar(), total.width(), viewport()->width());
    SetScrollSize(*verticalScrollBar(), total.height(), viewport()->height());
}

void CArdelinView::Redraw()
{
    viewport()->update();
}

void CArdelinView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    if (m_document.IsLoaded())
        DrawView(painter);
}

void CArdelinView::DrawView(QPainter& painter)
{
    const QRect visible = QRect(ScrollPosition(), viewport()->size()) & m_pDisplayImage.rect();
    painter.translate(-ScrollPosition());
    painter.drawImage(visible.topLeft(), m_pDisplayImage, visible);
    if (m_document.m_bShowDamagePoint)
        DrawPointIcons(painter);
}

void CArdelinView::DrawPointIcons(QPainter& painter) const
{
    const CRepairEngine& engine = m_document.m_engine1;
    if (m_document.m_nClickMode == ClickMode::DamagePoint)
        return DrawPointIcon(painter, engine.m_damagePoint, "marker-damage");

    int number = 1;
    DrawPointMarker(painter, engine.m_damagePoint, QString("marker-%1").arg(number));
    for (const QPoint point : engine.m_boundaryPoints)
        DrawPointMarker(painter, point, QString("marker-%1").arg(++number));
}

void CArdelinView::DrawPointIcon(QPainter& painter, QPoint point, const QString& icon) const
{
    LoadIcon(icon).paint(&painter, {ToDisplay(point) - kMarkerTip, kMarkerSize});
}

void CArdelinView::DrawPointMarker(QPainter& painter, QPoint point, const QString& icon) const
{
    DrawPointIcon(painter, point, icon);
    for (const int row : {0, 1, -1}) {
        const QPoint centre = ToDisplay(point) + QPoint(0, row);
        CDlgSmall::DrawLine(painter, centre - kHalfMarkerLine, centre + kHalfMarkerLine,
                            row == 0 ? Qt::black : Qt::white, 1);
    }
}

QPoint CArdelinView::ToDisplay(QPoint picturePoint) const
{
    const double zoom = m_document.m_dZoom;
    return {static_cast<int>(picturePoint.x() * zoom), static_cast<int>(picturePoint.y() * zoom)};
}

QSize CArdelinView::DisplaySize() const
{
    const QPoint corner = ToDisplay({m_document.m_sizeImage.width(), m_document.m_sizeImage.height()});
    return {corner.x(), corner.y()};
}

QPoint CArdelinView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}
