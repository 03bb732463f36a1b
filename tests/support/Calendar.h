#pragma once

// The calendar module in the tests of the windows that need it.

#include "platform/Types.h"

class QWidget;

/// Copies the built module into the sandbox's program folder, unregistered, and gives its path there.
Path InstallCalendarModule();

/// The module's control inside `window`. Throws when there is none.
QWidget& CalendarOf(const QWidget& window);
/// Clicks the middle of a cell of the control. Column 0 is Sunday; row 0 holds the first of the month.
void ClickCalendarCell(QWidget& control, int column, int row);
