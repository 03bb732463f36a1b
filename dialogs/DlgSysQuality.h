#pragma once

#include "dialogs/SheetPage.h"

/// The page for the quality of a picture that is compressed anew.
class CDlgSysQuality : public CSheetPage {
public:
    explicit CDlgSysQuality(const SheetValues& values);

    void Store(SheetValues& values) const override;

private:
    QSlider* m_quality;
};
