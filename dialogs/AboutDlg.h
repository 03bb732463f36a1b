#pragma once

#include <QDialog>

/// The About box: the program's picture, name and version.
class CAboutDlg : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};
