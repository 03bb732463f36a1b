#pragma once

#include "dialogs/NumberEdit.h"

#include <QAbstractSpinBox>

/// A number edit from 0 to a maximum, with spin buttons. Unlike a QSpinBox it lets a wrong value stand, to be
/// refused with a message when the dialog takes it.
class CNumberSpin : public QAbstractSpinBox {
public:
    CNumberSpin(const QString& editName, int value, int maximum);

    void AcceptDigitsOnly();
    std::optional<int> Take() { return m_edit->Take(); }

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
    CNumberEdit* m_edit;
    int m_maximum;
};
