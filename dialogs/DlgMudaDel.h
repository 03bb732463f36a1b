#pragma once

#include "dialogs/DocumentHost.h"

#include <QDialog>

class CJpegHeaderList;
class QPlainTextEdit;

/// Optimises a copy of the opened file as it is made, and shows the log. OK saves the result and opens it.
class CDlgMudaDel : public QDialog {
public:
    CDlgMudaDel(IDocumentHost& host, CJpegHeaderList& headerList, QWidget* parent);

    void accept() override { OnOK(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnOK();

    IDocumentHost& m_host;
    Bytes m_result;
    QPlainTextEdit* m_log;
};
