#include "dialogs/ToolWindow.h"

#include "toolkit/Kesodraw.h"

#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QWindow>

CToolWindow::CToolWindow(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_QuitOnClose, false);
}

void CToolWindow::Present()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CToolWindow::RestoreRect(const settings::Text& stored, Restore what)
{
    const QString text = stored.Read();
    const QRect rect = CKesodraw::StrToRect(text);
    if (text.isEmpty() || !CKesodraw::IsPointOnScreen(rect.topLeft()))
        return;
    m_hiddenAt.reset();
    move(rect.topLeft());
    if (what == Restore::PositionAndSize && !rect.isEmpty())
        resize(rect.size().boundedTo(screen()->virtualSize()));
}

void CToolWindow::StoreRect(const settings::Text& stored) const
{
    // The frame's corner and the inner size: the pair that move and resize restore exactly.
    stored.Write(CKesodraw::RectToStr({pos(), size()}));
}

void CToolWindow::setVisible(bool visible)
{
    // While a window is hidden, the system forgets its border and would show it again one caption lower.
    if (!visible && isVisible())
        m_hiddenAt = pos();
    else if (visible && !isVisible() && m_hiddenAt) {
        move(*m_hiddenAt);
        // A window first shown where the system put it has never told the system a place, and a move to where
        // it already is tells none: the system would place it anew.
        if (windowHandle())
            windowHandle()->setFramePosition(*m_hiddenAt);
    }
    // A layout that resizes the window while it is being created would make the system take the border's
    // corner for the inner one.
    if (visible && !testAttribute(Qt::WA_WState_Created) && layout())
        layout()->activate();
    QDialog::setVisible(visible);
}

void CToolWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnOK();
    else
        QDialog::keyPressEvent(event);
}

void CToolWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    OnCancel();
}
