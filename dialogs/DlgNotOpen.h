#pragma once

#include "platform/Types.h"

#include <QDialog>

class QLineEdit;

/// Asks for a file that does not open and, optionally, for a second one that holds the rest of it.
class CDlgNotOpen : public QDialog {
public:
    explicit CDlgNotOpen(QWidget* parent);

    Path DamagedFile() const;
    /// Empty for none.
    Path SecondHalf() const;

    void accept() override { OnOK(); }

private:
    void OnChooseDamagedFile();
    void OnChooseSecondHalf();
    void OnClearPaths();
    void OnOK();

    QLineEdit* m_damagedFile;
    QLineEdit* m_secondHalf;
};
