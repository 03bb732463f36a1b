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
    // The stored corner is that of the window's border, as a normal window has it: a maximised one may have
    // none. One that has only been maximised has not had a border yet, and keeps the corner it was given.
    QRect normal = normalGeometry();
    if (m_normalFrameOffset)
        normal.translate(*m_normalFrameOffset);
    settings::kMainWindowRect.Write(CKesodraw::RectToStr(normal));
    settings::kMainWindowMinimised.Write(windowState().testFlag(Qt::WindowMinimized));
    settings::kMainWindowMaximised.Write(windowState().testFlag(Qt::WindowMaximized));
    settings::kToolBarState.Write(saveState().toHex());
}

void CPersistentFrame::showEvent(QShowEvent* event)
{
    NoteNormalFrame();
    QMainWindow::showEvent(event);
}

void CPersistentFrame::moveEvent(QMoveEvent* event)
{
    // The window manager puts its border around a window after showing it, which moves the inner corner.
    NoteNormalFrame();
    QMainWindow::moveEvent(event);
}

void CPersistentFrame::resizeEvent(QResizeEvent* event)
{
    // On a restore, the window manager moves the inner window within the frame that it still has at the
    // maximised size, and only then tells the border that it puts back: the move may have found the
    // maximised border. The resize that follows comes after that border is known.
    NoteNormalFrame();
    QMainWindow::resizeEvent(event);
}

void CPersistentFrame::NoteNormalFrame()
{
    if (windowState() == Qt::WindowNoState && isVisible())
        m_normalFrameOffset = pos() - geometry().topLeft();
}
