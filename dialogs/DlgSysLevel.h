#pragma once

#include "dialogs/SheetPage.h"

class QCheckBox;
class QLineEdit;

/// The page of the basic settings.
class CDlgSysLevel : public CSheetPage {
public:
    explicit CDlgSysLevel(const SheetValues& values);

    void Store(SheetValues& values) const override;
    /// Checks the prefix of the candidate files.
    bool OnKillActive() override;

private:
    QCheckBox* m_deleteAtExit;
    QCheckBox* m_verbose;
    QCheckBox* m_useSimd;
    QCheckBox* m_jpgOnly;
    QButtonGroup* m_cpu;
    QLineEdit* m_prefix;
    QButtonGroup* m_codec;
};
