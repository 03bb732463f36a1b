#pragma once

#include "dialogs/ToolWindow.h"

#include <QTimer>

class QPlainTextEdit;

/// The information window: the running log of the repair runs. It keeps its place and size from one start of
/// the program to the next.
class CDlgInfo : public CToolWindow {
public:
    explicit CDlgInfo(QWidget* parent);
    ~CDlgInfo() override;

    /// Replaces the log. Lines end in "\r\n".
    void StartLog(const QString& text);
    /// A worker waits for this call, so the text is only noted here, and shown a moment later.
    void AppendLog(const QString& text);
    /// Shows at once all that has been appended, with the last line in view.
    void RefreshText();

private:
    QPlainTextEdit* m_log;
    QString m_pendingText;
    QTimer m_refreshTimer;
};
