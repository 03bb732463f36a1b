#include "app/PersistentFrame.h"

#include "toolkit/Kesodraw.h"
#include "toolkit/Settings.h"

#include <QScreen>

namespace {
constexpr QRect kDefaultRect(0, 0, 640, 480);
}

void CPersistentFrame::ActivateFrame()
{
    if (!m_restoredRect) {
        const QString text = settings::kMainWindowRect.Read();
        QRect rect = CKesodraw::StrToRect(text);
        if (text.isEmpty() || rect.isEmpty() || !screen()->geometry().contains(rect))
            rect = kDefaultRect;
        m_restoredRect = rect;
        move(rect.topLeft());
        resize(rect.size());

        Qt::WindowStates state;
        state.setFlag(Qt::WindowMinimized, settings::kMainWindowMinimised.Read());
        state.setFlag(Qt::WindowMaximized, settings::kMainWindowMaximised.Read());
        setWindowState(state);
    }
    show();
}

void CPersistentFrame::OnDestroy()
{
    if (!m_restoredRect)
        return;
    // The stored corner is that of the window's border. One that has only been maximised has not had a border
    // yet.
    QRect normal = normalGeometry();
    if (normal != *m_restoredRect)
        normal.translate(pos() - geometry().topLeft());
    settings::kMainWindowRect.Write(CKesodraw::RectToStr(normal));
    settings::kMainWindowMinimised.Write(windowState().testFlag(Qt::WindowMinimized));
    settings::kMainWindowMaximised.Write(windowState().testFlag(Qt::WindowMaximized));
    settings::kToolBarState.Write(saveState().toHex());
}
