#pragma once

#include "engine/RepairEngine.h"

#include <QDialog>

class CNumberEdit;
class QLineEdit;
class QTreeWidget;

/// What the dialogs of the two-thread attacks share: the bytes to replace, typed or picked from a list of the
/// runs of one filler byte, which is what a disk or a recovery tool leaves in place of lost data.
class CAttackDialog : public QDialog {
public:
    /// The engine's parameters, with what the user has confirmed.
    const RunParameters& Parameters() const { return m_parameters; }

protected:
    /// The range checks of the edits.
    struct Limits {
        int leastValue;
        int largestFiller;
        int largestPosition;
    };

    CAttackDialog(const CRepairEngine& engine, const Limits& limits, int size, QWidget* parent);

    /// Lays the dialog out, with the run's own controls below the start and the size.
    void Arrange(const QString& instruction, QLayout* details);
    /// Changes the length that the bytes must fit, besides that of the data.
    void SetFileSize(int size);
    /// Takes the start and the size into the parameters; false, after a message, when they do not fit.
    bool TakeRange();

    RunParameters m_parameters;

private:
    QWidget* MakeFillerGroup();
    void OnFillerSelected(int index);
    void OnUpdateList();
    void ListFillerRuns(int filler);
    void OnRunSelected();

    const CRepairEngine& m_engine;
    int m_fileSize;
    CNumberEdit* m_fillerEdit;
    CNumberEdit* m_startEdit;
    CNumberEdit* m_sizeEdit;
    QLineEdit* m_fileSizeDisplay;
    QTreeWidget* m_runList;
};
