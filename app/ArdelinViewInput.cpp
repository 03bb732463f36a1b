#include "app/ArdelinDoc.h"
#include "app/ArdelinView.h"
#include "app/Commands.h"
#include "dialogs/Prompts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

namespace {

/// A boundary point needs room on both sides for the columns that are measured around it.
constexpr int kBoundaryMargin = 70;
constexpr char kFurtherLeft[] = "もう少し左に配置して下さい。";

int SnapToGrid(int displayCoordinate, double zoom)
{
    constexpr int kBlock = CArdelinDoc::kBlockSize;
    constexpr double kHalfBlock = kBlock / 2.0;
    return static_cast<int>(displayCoordinate / zoom + kHalfBlock / zoom) / kBlock * kBlock;
}

} // namespace

void CArdelinView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
}

void CArdelinView::OnLButtonDown(QPoint clientPoint)
{
    if (m_document.m_strFilePath.empty())
        return ShowMessage("破損したJPEG画像を開いて下さい");
    if (m_document.m_bBusy)
        return;
    const QPoint clicked = clientPoint + ScrollPosition();
    const QPoint snapped(SnapToGrid(clicked.x(), m_document.m_dZoom),
                         SnapToGrid(clicked.y(), m_document.m_dZoom));
    if (const char* refusal = RefusalOfPoint(clicked, snapped))
        return ShowMessage(refusal);

    CRepairEngine& engine = m_document.m_engine1;
    ClickMode& mode = m_document.m_nClickMode;
    const int boundaryIndex = static_cast<int>(mode) - static_cast<int>(ClickMode::Point2);
    (boundaryIndex < 0 ? engine.m_damagePoint : engine.m_boundaryPoints.at(boundaryIndex)) = snapped;
    if (mode != ClickMode::DamagePoint)
        mode = mode == ClickMode::Point5 ? ClickMode::Point1
                                         : static_cast<ClickMode>(static_cast<int>(mode) + 1);
    Redraw();
}

bool CArdelinView::HitTestPicture(QPoint displayPoint) const
{
    return QRect({}, DisplaySize()).contains(displayPoint);
}

const char* CArdelinView::RefusalOfPoint(QPoint displayPoint, QPoint snapped) const
{
    const QSize size = m_document.m_sizeImage;
    const bool isBoundaryMode = m_document.m_nClickMode != ClickMode::DamagePoint;
    if (!HitTestPicture(displayPoint))
        return "JPEG画像上の破損が開始する格子の右上を選択して下さい";
    if (isBoundaryMode && displayPoint.x() < kBoundaryMargin)
        return "もう少し右に配置して下さい。";
    if (isBoundaryMode && displayPoint.x() > size.width() - kBoundaryMargin)
        return kFurtherLeft;
    if (snapped.y() == 0)
        return "最上部へのｱｲｺﾝ配置はできません";
    if (!CRepairEngine::IsMeasurable({0, snapped.y()}, size))
        return "最下部へのｱｲｺﾝ配置はできません";
    return CRepairEngine::IsMeasurable(snapped, size) ? nullptr : kFurtherLeft;
}

void CArdelinView::contextMenuEvent(QContextMenuEvent* event)
{
    m_commands.ShowContextMenu(ImageContextMenu(), *this, event->globalPos());
}

void CArdelinView::OnDropFiles(const std::vector<Path>& files)
{
    m_document.OnOpenDocument(files.front());
}

bool CArdelinView::OnUpdateEditCopy() const
{
    return m_document.IsLoaded() && !m_document.m_bBusy;
}

void CArdelinView::OnEditCopy()
{
    IplImageHeader copy;
    CImageFunc::CreateIplImage(copy, m_document.m_sizeImage.width(), m_document.m_sizeImage.height());
    if (copy.isNull() || m_pDisplayImage.isNull())
        return ShowMessage("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ作成ｴﾗｰ");
    CImageFunc::Resample(copy.bits(), copy.size(), CImageFunc::ViewOf(m_pDisplayImage));

    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setImage(copy);
    if (const QMimeData* held = clipboard.mimeData(); !held || !held->hasImage())
        ShowMessage("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ張り付けｴﾗｰ");
}
