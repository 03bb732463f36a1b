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
    ~CDatePicker() override { RemoveKeyboardHook(); }

    void AcceptDigitsOnly();
    /// The chosen local moment, with second 0. Nothing, after a message, when a field is wrong or the clock
    /// skips that moment.
    std::optional<QDateTime> Take();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override { return KeyboardProc(receiver, event); }

private:
    /// While the picker lives, the arrow keys pressed in its window belong to the widget with the focus: the
    /// calendar moves its day and a field its value with them, and they never move the focus between buttons.
    void InstallKeyboardHook();
    void RemoveKeyboardHook();
    /// True for a key press that ends here.
    bool KeyboardProc(QObject* receiver, QEvent* event) const;

    CVistrel* m_calendar;
    CNumberSpin* m_hour;
    CNumberSpin* m_minute;
};
