#pragma once

#include "dialogs/AttackDialog.h"

/// Asks for the bytes and the value step of the exhaustive attack, and has the number of trials confirmed.
class CDlgArxAll : public CAttackDialog {
public:
    CDlgArxAll(const CRepairEngine& engine, QWidget* parent);

    void accept() override { OnOK(); }

private:
    void OnOK();
};
