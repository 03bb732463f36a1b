#pragma once

#include <QDateTime>
#include <QWidget>

#include <optional>

class CNumberSpin;
class CVistrel;

/// What the two date windows share: the calendar, its month buttons, and the hour and the minute.
class CDatePicker : public QWidget {
public:
    /// An invalid `preset` gives the present moment.
    explicit CDatePicker(const QDateTime& preset);

    void AcceptDigitsOnly();
    /// The chosen local moment, with second 0. Nothing, after a message, when a field is wrong or the clock
    /// skips that moment.
    std::optional<QDateTime> Take();

private:
    CVistrel* m_calendar;
    CNumberSpin* m_hour;
    CNumberSpin* m_minute;
};
