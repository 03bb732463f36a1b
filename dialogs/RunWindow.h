#pragma once

#include "dialogs/ToolWindow.h"
#include "platform/Types.h"

#include <functional>
#include <optional>

class CFittedPreview;
class QLineEdit;
class QProgressBar;
class QPushButton;

/// What the progress windows of the repair runs share: the preview of the best candidate, and the stop
/// request, which the stop button, Esc and the close box all make.
class CRunWindow : public CToolWindow {
public:
    void EnableStopButton(bool enable);
    /// Only `changedRows` differ from the candidate shown before, unless they are nothing.
    void UpdatePreview(PixelView candidate, std::optional<RowRange> changedRows);

protected:
    CRunWindow(const QString& title, const QString& stopText, QSize previewSize, std::function<void()> stop,
               QWidget* parent);

    void OnCancel() override { m_stop(); }
    /// Shows a worker's percent on its bar and, as a number, on its line.
    static void ShowPercent(QProgressBar& bar, QLineEdit& line, int percent);

    CFittedPreview* m_preview;
    QPushButton* m_stopButton;

private:
    std::function<void()> m_stop;
};
