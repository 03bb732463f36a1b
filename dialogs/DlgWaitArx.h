#pragma once

#include "dialogs/RunWindow.h"

#include <array>

class QLineEdit;
class QProgressBar;

/// The progress window of a two-thread attack, with a bar for each worker. A stop request hides it at once.
class CDlgWaitArx : public CRunWindow {
public:
    CDlgWaitArx(std::function<void()> stop, QWidget* parent);

    void SetPercent(int percent, int role);
    void SetDetailedProgress(const QString& text);

protected:
    void OnCancel() override;

private:
    std::array<QProgressBar*, 2> m_bars;
    std::array<QLineEdit*, 2> m_lines;
    QLineEdit* m_detail;
};
