#include "dialogs/RunWindow.h"

#include "dialogs/Controls.h"
#include "dialogs/FittedPreview.h"
#include "dialogs/Texts.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

CRunWindow::CRunWindow(const QString& title, const QString& stopText, QSize previewSize,
                       std::function<void()> stop, QWidget* parent)
    : CToolWindow(title, parent),
      m_preview(new CFittedPreview(previewSize)),
      m_stopButton(Button(stopText, this, [this] { OnCancel(); })),
      m_stop(std::move(stop))
{
}

void CRunWindow::EnableStopButton(bool enable)
{
    m_stopButton->setEnabled(enable);
}

void CRunWindow::UpdatePreview(PixelView candidate, std::optional<RowRange> changedRows)
{
    if (changedRows)
        m_preview->ShowRows(candidate, *changedRows);
    else
        m_preview->ShowPicture(candidate);
}

void CRunWindow::ShowPercent(QProgressBar& bar, QLineEdit& line, int percent)
{
    bar.setValue(percent);
    line.setText(QString::number(percent) + texts::kPercentDone);
    // The bar paints itself at once, but the line would wait for the worker's reports to pause: during a
    // range attack that is at the start of each position, so the line would read 99 while the bar moved on.
    line.repaint();
}
