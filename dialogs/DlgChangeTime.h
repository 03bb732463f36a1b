#pragma once

#include <QDateTime>
#include <QDialog>

class CDatePicker;

/// Asks for the moment that the opened file's times are to be set to. Call CVistrel::EnsureAvailable first.
class CDlgChangeTime : public QDialog {
public:
    CDlgChangeTime(const QDateTime& preset, QWidget* parent);

    /// After OK: the chosen local day, hour and minute.
    QDateTime Date() const { return m_date; }

    void accept() override { OnOK(); }

private:
    void OnOK();

    QDateTime m_date;
    CDatePicker* m_picker;
};
