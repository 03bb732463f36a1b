/*
 * Paints the document's bytes as rows of hex pairs next to a fixed strip, and turns clicks and
 * wheel turns into a new cursor or scroll position. CHexLayout does the arithmetic between bytes,
 * rows and pixels, and the vertical scroll bar holds the only record of the first visible row. A
 * change of size or data therefore has to rebuild the layout first, then the bar ranges, and only
 * then set the bar's value. The cursor and the selection live in the document, so each repaint
 * reads them afresh.
 */
#include "app/BinaryView.h"

#include "app/ArdelinDoc.h"
#include "app/Commands.h"
#include "platform/Markers.h"
#include "toolkit/Kesodraw.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kStripWidth = 50;
/// A click left of this scrolls, as one on the strip does.
constexpr int kStripClickWidth = 83;

constexpr QColor kArrowColour(0, 0, 200);
constexpr QColor kCursorColour(200, 200, 255);
constexpr QColor kCursorBackground(50, 50, 50);
constexpr QColor kSelectionColour(0, 0, 255);
constexpr QColor kFillerBackground(255, 0, 0);
constexpr QColor kStartOrEndColour(255, 20, 20);
constexpr QColor kKeptMarkerColour(0, 200, 200);

// The pixel size equals the cell height, so that a line of text fills one row of cells. The
// families are tried in order, and the last is a generic fallback.
QFont DumpFont()
{
    QFont font(QStringList{"IPAGothic", "ＭＳ ゴシック", "monospace"});
    font.setPixelSize(CHexLayout::kCell.height());
    return font;
}

// The sample mixes digits, wide and narrow letters, a half-width kana and a space. One advance
// that is not exactly a cell wide is enough to make DrawCells place characters singly.
bool FitsCells(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString sample = "0W.iｱ ";
    return std::all_of(sample.begin(), sample.end(), [&metrics](QChar c) {
        return metrics.horizontalAdvance(c) == CHexLayout::kCell.width();
    });
}

} // namespace

CBinaryView::CBinaryView(CArdelinDoc& document, CCommands& commands)
    : m_document(document), m_commands(commands), m_font(DumpFont()), m_fontFitsCells(FitsCells(m_font))
{
    // With both bars always on, neither can appear or vanish and so change the viewport size from
    // which the layout is computed.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // One step moves sideways by one whole byte, its digits and its space.
    horizontalScrollBar()->setSingleStep(CHexLayout::kCell.width() * CHexLayout::kCharactersPerByte);
}

// Only new data moves the cursor and the scroll position; any other code just repaints with the
// layout as it is.
void CBinaryView::OnDataChanged(BinaryReset code)
{
    if (code == BinaryReset::NewData) {
        m_document.m_nHexCursor = 0;
        CalcLayout();
        verticalScrollBar()->setValue(0);
    }
    Redraw();
}

void CBinaryView::CalcLayout()
{
    m_layout = CHexLayout(viewport()->size(), m_document.m_engine1.DataLength());
    RebuildView();
}

void CBinaryView::RebuildView()
{
    // The last position shows a full final page. Data shorter than a page would give a negative
    // maximum, so it is held at 0 and the bar cannot move.
    verticalScrollBar()->setRange(0, std::max(0, m_layout.ScrollExtent() - m_layout.ScrollPage()));
    verticalScrollBar()->setPageStep(std::max(1, m_layout.ScrollPage() / 2));
    // The rows never grow narrower than 16 bytes, so a narrow pane shows the rest of a line by scrolling.
    const int textWidth = viewport()->width() - CHexLayout::kTextOrigin;
    horizontalScrollBar()->setRange(0, std::max(0, m_layout.LineWidth() - viewport()->width()));
    horizontalScrollBar()->setPageStep(std::max(1, textWidth));
    horizontalScrollBar()->setEnabled(horizontalScrollBar()->maximum() > 0);
}

void CBinaryView::KeepCursorVisible()
{
    // The cursor keeps its line when it is in view; otherwise the first byte does.
    const int cursorLine = m_document.m_nHexCursor / m_layout.BytesPerRow() - FirstRow();
    const bool cursorInView = cursorLine >= 0 && cursorLine < m_layout.PageRows();
    const int anchor = cursorInView ? m_document.m_nHexCursor : FirstRow() * m_layout.BytesPerRow();
    CalcLayout();
    const int line = cursorInView ? std::min(cursorLine, m_layout.PageRows() - 1) : 0;
    // Near the start of the data this can be negative; the scroll bar clamps it to its range.
    verticalScrollBar()->setValue(anchor / m_layout.BytesPerRow() - line);
}

void CBinaryView::Redraw()
{
    viewport()->update();
}

int CBinaryView::FirstRow() const
{
    return m_layout.FirstRowAt(verticalScrollBar()->value());
}

void CBinaryView::resizeEvent(QResizeEvent*)
{
    KeepCursorVisible();
}

void CBinaryView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    // The text scrolls sideways but the strip does not, so the test against kTextOrigin uses the
    // raw x, while finding a byte needs the x within the unscrolled line.
    const QPoint onText = point + QPoint(horizontalScrollBar()->value(), 0);
    // A click halfway down a viewport 600 pixels high, with an extent of 10000, scrolls to 300 *
    // 10000 / 600 = 5000. The product is taken in 64 bits because a large extent would overflow an
    // int. A click on the text that hits no byte leaves the cursor where it was.
    if (point.x() < CHexLayout::kTextOrigin || onText.x() < kStripClickWidth)
        verticalScrollBar()->setValue(
            static_cast<int>(std::int64_t{point.y()} * m_layout.ScrollExtent() / viewport()->height()));
    else
        m_document.m_nHexCursor = m_layout.ByteAt(onText, FirstRow()).value_or(m_document.m_nHexCursor);
    Redraw();
}

// Each event moves one step whatever the size of the turn. With a modifier key or a mouse button
// held, nothing moves.
void CBinaryView::wheelEvent(QWheelEvent* event)
{
    const int turn = event->angleDelta().y();
    if (turn != 0 && !event->modifiers() && !event->buttons())
        verticalScrollBar()->triggerAction(turn > 0 ? QScrollBar::SliderSingleStepSub
                                                    : QScrollBar::SliderSingleStepAdd);
}

void CBinaryView::contextMenuEvent(QContextMenuEvent* event)
{
    m_commands.ShowContextMenu(HexContextMenu(), *this, event->globalPos());
}

void CBinaryView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    DrawHexDump(painter);
}

void CBinaryView::DrawHexDump(QPainter& painter) const
{
    painter.fillRect(viewport()->rect(), Qt::white);
    DrawStrip(painter);
    // The strip is drawn before this so that it is neither clipped nor shifted. The clip is set
    // before the translation and so stays fixed in the viewport; text scrolled to the left then
    // cannot run over the strip.
    painter.setClipRect(viewport()->rect().adjusted(CHexLayout::kTextOrigin, 0, 0, 0));
    painter.translate(-horizontalScrollBar()->value(), 0);
    DrawCells(painter, 0, 0, m_layout.ColumnHeader(), {});
    DrawCells(painter, 0, 1, m_layout.Ruler(), {});
    // The last page may have fewer rows left than fit.
    const int rows = std::min(m_layout.PageRows(), m_layout.TotalRows() - FirstRow());
    for (int row = 0; row < rows; ++row)
        DrawRow(painter, CHexLayout::kHeaderLines + row, m_layout.BytesOfRow(FirstRow() + row));
}

void CBinaryView::DrawStrip(QPainter& painter) const
{
    if (m_document.m_pByteMap.isNull())
        return;
    IplImageHeader strip;
    CImageFunc::CreateIplImage(strip, kStripWidth, viewport()->height());
    CImageFunc::Resample(strip.bits(), strip.size(), CImageFunc::ViewOf(m_document.m_pByteMap));
    painter.drawImage(0, 0, strip);
    // The reverse of the mapping in mousePressEvent, so the arrow stands at the height at which a
    // click would scroll to the current position.
    const auto arrowY = static_cast<int>(std::int64_t{strip.height()} * verticalScrollBar()->value() /
                                         m_layout.ScrollExtent());
    CKesodraw::DrawTextFont(painter, {kStripWidth, arrowY}, "←", m_font, kArrowColour, {});
}

// Gives each character an ink, lets MarkRow recolour the hex pairs, then draws each run of equal
// ink with one call. The text must reach at least to the end of the row's last pair, since MarkRow
// indexes the inks without a check.
void CBinaryView::DrawRow(QPainter& painter, int line, ByteRange row) const
{
    const QString text =
        m_layout.RowText(row.begin, m_document.Data().subspan(row.begin, row.end - row.begin));
    std::vector<Ink> inks(text.size());
    MarkRow(std::span(inks).subspan(CHexLayout::kFirstHexColumn), row);
    for (auto run = inks.begin(); run != inks.end();) {
        const auto end = std::find_if(run, inks.end(), [run](const Ink& ink) { return ink != *run; });
        const auto column = static_cast<int>(run - inks.begin());
        DrawCells(painter, column, line, text.mid(column, end - run), *run);
        run = end;
    }
}

void CBinaryView::MarkRow(std::span<Ink> pairs, ByteRange row) const
{
    constexpr std::uint32_t kStuffedFiller = 0xFF00FF00;

    // Starts at zero for each row, so a pattern split between two rows is not marked. The zeros
    // also ensure that the four-byte pattern, which begins with FF, cannot match before four bytes
    // of this row have been read.
    std::uint32_t lastFour = 0;
    for (auto index = static_cast<int>(row.begin); index < static_cast<int>(row.end); ++index) {
        // Marks this byte's pair and those of the bytes before it, with the spaces between them.
        const auto mark = [&](int bytes, const QColor& text, const QColor& background = {}) {
            // At the third byte of a row, a mark of 2 bytes starts at byte 1. With 3 characters
            // per byte that is column 3, and 2 * 3 - 1 = 5 inks cover both pairs and the space
            // between, but not the space after.
            const std::size_t first = (index - row.begin + 1 - bytes) * CHexLayout::kCharactersPerByte;
            for (Ink& ink : pairs.subspan(first, bytes * CHexLayout::kCharactersPerByte - 1))
                ink = {text, background.isValid() ? background : ink.background};
        };
        // The previous byte must be taken from lastFour before the shift below moves it up.
        const std::array lastTwo = {static_cast<std::uint8_t>(lastFour), m_document.Data()[index]};
        lastFour = lastFour << 8 | lastTwo[1];

        // The cursor wins over the selection, whose two ends both belong to it.
        if (index == m_document.m_nHexCursor)
            mark(1, kCursorColour, kCursorBackground);
        else if (m_document.HasSelection() && index >= m_document.m_nSelStart &&
                 index <= m_document.m_nSelEnd)
            mark(1, kSelectionColour);

        // At the row's first byte a two-byte mark would start before the row. The cursor and the
        // selection ends keep their own colours here, though a marker ending on the next byte
        // still recolours their text.
        if (index == static_cast<int>(row.begin) || index == m_document.m_nHexCursor ||
            index == m_document.m_nSelStart || index == m_document.m_nSelEnd)
            continue;
        // Overlapping matches join up: in FF 00 FF 00 FF 00 the fourth and the sixth byte both
        // match, and all six are marked.
        if (lastFour == kStuffedFiller)
            mark(4, Qt::black, kFillerBackground);
        else if (lastTwo == markers::kStartMarker || lastTwo == markers::kEndMarker)
            mark(2, kStartOrEndColour);
        else if (m_document.m_headerList.IsKeepMarkerCode(lastTwo[0], lastTwo[1]))
            mark(2, kKeptMarkerColour);
    }
}

void CBinaryView::DrawCells(QPainter& painter, int column, int line, const QString& text,
                            const Ink& ink) const
{
    constexpr QSize kCell = CHexLayout::kCell;
    const QPoint corner(CHexLayout::kTextOrigin + column * kCell.width(), line * kCell.height());
    const auto length = static_cast<int>(text.size());
    if (ink.background.isValid())
        painter.fillRect(QRect(corner, QSize(length * kCell.width(), kCell.height())), ink.background);
    // With any other font, the columns line up only when each character is placed by itself.
    const int piece = m_fontFitsCells ? length : 1;
    for (int i = 0; i < length; i += piece)
        CKesodraw::DrawTextFont(painter, corner + QPoint(i * kCell.width(), 0), text.mid(i, piece), m_font,
                                ink.text, {});
}
