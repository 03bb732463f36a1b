#pragma once

#include <QDialog>

class CNumberEdit;

/// Asks for the byte at which the data-error repair begins. It proposes the share of the data that
/// corresponds to the share of the picture before the damage point.
class CDlgByteStart : public QDialog {
public:
    CDlgByteStart(QPoint damagePoint, QSize pictureSize, int dataLength, QWidget* parent);

    int StartByte() const { return m_startByte; }
    void accept() override { OnOK(); }

private:
    void OnOK();

    int m_dataLength;
    int m_startByte;
    CNumberEdit* m_startEdit;
};
