#pragma once

#include "dialogs/ToolWindow.h"
#include "platform/Types.h"

class CDatePicker;

/// Gives the chosen moment to every file that is dropped on it. Call CVistrel::EnsureAvailable first.
class CDlgDayRenzoku : public CToolWindow {
public:
    explicit CDlgDayRenzoku(QWidget* parent);

private:
    /// Stops at the first file whose times cannot be set.
    void OnDropFiles(const std::vector<Path>& files);

    CDatePicker* m_picker;
};
