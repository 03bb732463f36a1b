#pragma once

#include "dialogs/RangeDialog.h"

/// Asks for the bytes of the display-restoration range attack.
class CDlgTryOpen : public CRangeDialog {
public:
    CDlgTryOpen(const RunParameters& presets, int dataLength, QWidget* parent);
};
