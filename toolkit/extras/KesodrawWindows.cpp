#include "toolkit/Kesodraw.h"

#include <QGuiApplication>
#include <QWindow>

bool CKesodraw::ToggleWindowByTitle(const QString& title)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->title() == title) {
            window->setVisible(!window->isVisible());
            return true;
        }
    }
    return false;
}
