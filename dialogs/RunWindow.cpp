#include "dialogs/RunWindow.h"

#include "dialogs/Controls.h"
#include "dialogs/FittedPreview.h"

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

void CRunWindow::UpdatePreview(PixelView candidate)
{
    m_preview->ShowPicture(candidate);
}
