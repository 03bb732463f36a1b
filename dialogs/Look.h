#pragma once

// How the whole program looks: its font, the language of Qt's own texts, and its icons.

#include <QIcon>

class QApplication;

void ApplyLook(QApplication& application);

/// The icon res/icons/<name>.svg.
QIcon LoadIcon(const QString& name);
