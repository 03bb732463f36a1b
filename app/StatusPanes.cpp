/*
 * Lays out four labels as a status bar and sets their texts by pane. A label keeps its full text,
 * and any shortening is done while painting, so more of it shows again when the window grows.
 */
#include "app/StatusPanes.h"

#include <QLabel>
#include <QPainter>

namespace {

class CPane : public QLabel {
public:
    CPane(int width, Qt::TextElideMode elision) : m_width(width), m_elision(elision)
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setTextFormat(Qt::PlainText);
    }

    // The preferred width is fixed, so that it does not change with the text.
    QSize sizeHint() const override { return {m_width, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override
    {
        // Only a text that may lose its middle gives way, and a number stays whole.
        constexpr int kLeastWidth = 10;
        return {m_elision == Qt::ElideNone ? QLabel::sizeHint().width() : kLeastWidth, sizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = contentsRect().adjusted(2, 0, 0, 0);
        painter.drawText(area, Qt::AlignVCenter, fontMetrics().elidedText(text(), m_elision, area.width()));
    }

private:
    int m_width;
    Qt::TextElideMode m_elision;
};

} // namespace

CStatusPanes::CStatusPanes()
    : m_panes{new CPane(300, Qt::ElideRight), new CPane(300, Qt::ElideMiddle), new CPane(200, Qt::ElideNone),
              new CPane(10, Qt::ElideNone)}
{
    // The last pane takes the width left over.
    for (QLabel* pane : m_panes)
        addWidget(pane, pane == m_panes.back() ? 1 : 0);
    SetText(StatusPane::Prompt, {});
}

void CStatusPanes::SetText(StatusPane pane, const QString& text)
{
    const bool isIdle = pane == StatusPane::Prompt && text.isEmpty();
    // The enumerator is the index, so m_panes must keep the order of StatusPane.
    m_panes.at(static_cast<int>(pane))->setText(isIdle ? "破損JPEGを修復します" : text);
}
