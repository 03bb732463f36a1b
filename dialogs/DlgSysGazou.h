#pragma once

#include "dialogs/SheetPage.h"

/// The page for the height of the damaged blocks: 8 or 16 dots.
class CDlgSysGazou : public CSheetPage {
public:
    explicit CDlgSysGazou(const SheetValues& values);

    void Store(SheetValues& values) const override;

private:
    QButtonGroup* m_blockKind;
};
