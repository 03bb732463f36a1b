#pragma once

#include "dialogs/ToolWindow.h"

#include <functional>

class QLineEdit;
class QProgressBar;
class QPushButton;

/// The progress window of a folder search. It belongs to no other window, so it stays in view when its search
/// window is hidden, and it goes only when its owner destroys it.
class CDlgWaitFind : public CToolWindow {
public:
    /// `onSearchCancel` is WM_SEARCH_CANCEL: the stop button, Esc and the close box call it, and do no more.
    explicit CDlgWaitFind(std::function<void()> onSearchCancel);

    void EnableStopButton(bool enable);
    void SetPercent(int percent);
    void SetPathText(const QString& text);

protected:
    /// The same window for the analysis of JPEG data, which cannot be stopped.
    CDlgWaitFind();

private:
    void OnCancel() override { m_onSearchCancel(); }

    std::function<void()> m_onSearchCancel;
    QLineEdit* m_pathText;
    QLineEdit* m_percentText;
    QProgressBar* m_bar;
    QPushButton* m_stopButton;
};
