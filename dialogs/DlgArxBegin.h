#pragma once

#include "dialogs/AttackDialog.h"

class QPushButton;

/// Asks for the gap, the search space and the optional reference JPEG of the multi-byte estimation attack.
/// A reference is loaded into both engines as soon as it is chosen.
class CDlgArxBegin : public CAttackDialog {
public:
    CDlgArxBegin(CRepairEngine& first, CRepairEngine& second, QWidget* parent);

    void accept() override { OnOK(); }

private:
    void OnOK();
    void OnUseReference(bool use);
    void OnSelectReference();

    CRepairEngine& m_first;
    CRepairEngine& m_second;
    QLineEdit* m_referencePath;
    QPushButton* m_selectButton;
};
