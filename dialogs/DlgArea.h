#pragma once

#include <QDialog>

class CNumberEdit;

/// Asks how many bytes to select from `start` on, in data that is `end` bytes long.
class CDlgArea : public QDialog {
public:
    CDlgArea(int start, int end, QWidget* parent);

    /// The number that OK has accepted, which may be 0.
    int Count() const { return m_count; }

    void accept() override { OnOK(); }

private:
    void OnToEndOfFile();
    void OnOK();

    int m_available;
    int m_count = 0;
    CNumberEdit* m_countEdit;
};
