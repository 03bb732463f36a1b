#pragma once

#include "dialogs/SheetPage.h"

/// The page that trades the automatic repair's speed against its thoroughness.
class CDlgSysArdelin : public CSheetPage {
public:
    explicit CDlgSysArdelin(const SheetValues& values);

    void Store(SheetValues& values) const override;

private:
    QSlider* m_jumpStep;
    QSlider* m_attackBegin;
    QSlider* m_attackEnd;
};
