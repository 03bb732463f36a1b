#include "dialogs/GuiRelay.h"

#include <QPointer>

#include <memory>

void CGuiRelay::Send(const std::function<void()>& handler)
{
    const auto handled = std::make_shared<bool>(false);
    Post([this, handler, handled] {
        // A handler that shows a message box runs an event loop, in which the relay may be destroyed.
        const QPointer<QObject> alive(&m_context);
        handler();
        if (!alive)
            return;
        const std::scoped_lock lock(m_mutex);
        *handled = true;
        m_changed.notify_all();
    });
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return *handled || m_closed; });
}

void CGuiRelay::Post(std::function<void()> handler)
{
    // Only the GUI thread writes m_closed, so there it can be read without the lock.
    auto unlessClosed = [this, handler = std::move(handler)] {
        if (!m_closed)
            handler();
    };
    QMetaObject::invokeMethod(&m_context, std::move(unlessClosed), Qt::QueuedConnection);
}

void CGuiRelay::Close()
{
    const std::scoped_lock lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}
