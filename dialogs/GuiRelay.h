#pragma once

#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>

/// Carries a worker's reports to the GUI thread, on which it must be made.
///
/// To end a worker for good: raise its stop flag, Close the relay, then join it. A closed relay lets every
/// waiting worker go, so the GUI thread can wait for them without handling events.
class CGuiRelay {
public:
    /// From a worker: returns when `handler` has run on the GUI thread, or when the relay is closed.
    void Send(const std::function<void()>& handler);
    /// From any thread: `handler` will run on the GUI thread, unless the relay is closed first.
    void Post(std::function<void()> handler);
    /// From the GUI thread: no handler is begun from now on.
    void Close();

private:
    QObject m_context;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_closed = false;
};
