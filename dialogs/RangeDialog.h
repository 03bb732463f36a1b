#pragma once

#include "engine/RepairEngine.h"

#include <QDialog>

class CNumberEdit;

/// What the dialogs of the two range attacks share: a first and a last byte, checked against the data.
class CRangeDialog : public QDialog {
public:
    /// The presets, with what the user has confirmed.
    const RunParameters& Parameters() const { return m_parameters; }
    void accept() override { OnOK(); }

protected:
    CRangeDialog(const RunParameters& presets, int dataLength, CNumberEdit* startEdit, CNumberEdit* endEdit,
                 QWidget* parent);

    /// Lays the dialog out, with `details` between the range and the buttons.
    void Arrange(QWidget* details);

    RunParameters m_parameters;

private:
    void OnOK();

    int m_dataLength;
    CNumberEdit* m_startEdit;
    CNumberEdit* m_endEdit;
};
