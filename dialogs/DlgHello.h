#pragma once

#include "dialogs/ToolWindow.h"
#include "platform/Types.h"

class QPlainTextEdit;

/// The tip window: one line of the tips file at a time, beginning with the one that was shown last.
class CDlgHello : public CToolWindow {
public:
    CDlgHello(const Path& tipsPath, QWidget* parent);

    void OnNextTip();

protected:
    void OnOK() override { hide(); }
    void OnCancel() override { OnNextTip(); }
    /// Esc steps to the next tip, but the close box closes, as everywhere else.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowTip();

    QStringList m_tips;
    int m_tipIndex;
    QPlainTextEdit* m_tipText;
};
