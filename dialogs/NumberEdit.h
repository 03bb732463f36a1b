#pragma once

#include <QLineEdit>

#include <climits>
#include <optional>

/// An edit for an integer, which is checked when the dialog takes it.
class CNumberEdit : public QLineEdit {
public:
    explicit CNumberEdit(int value, int minimum = INT_MIN, int maximum = INT_MAX);

    void SetValue(int value);
    /// The number; nothing, after a message and with the focus here, when the text is none or out of range.
    std::optional<int> Take();

private:
    int m_minimum;
    int m_maximum;
};
