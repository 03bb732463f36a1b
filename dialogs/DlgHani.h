#pragma once

#include "dialogs/RangeDialog.h"

/// Asks for the range attack's bytes, its score step, and whether every candidate is kept.
class CDlgHani : public CRangeDialog {
public:
    CDlgHani(const RunParameters& presets, int dataLength, QWidget* parent);
};
