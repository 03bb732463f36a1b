#pragma once

#include <QDialog>

/// Says what the optimisation does and when not to use it, before it begins.
class CDlgInfoPrivate : public QDialog {
public:
    explicit CDlgInfoPrivate(QWidget* parent);
};
