#pragma once

#include "dialogs/RunWindow.h"

class QLineEdit;
class QProgressBar;

/// The progress window of a run on one engine. After a stop request it stays until the run has ended.
class CDlgWait : public CRunWindow {
public:
    CDlgWait(std::function<void()> stop, QWidget* parent);

    void SetPercent(int percent);
    void SetStatus(const QString& text);
    void SetGeneralInformation(const QString& text);
    void SetDetailedInformation(const QString& text);

private:
    QProgressBar* m_bar;
    QLineEdit* m_status;
    QLineEdit* m_general;
    QLineEdit* m_detail;
};
