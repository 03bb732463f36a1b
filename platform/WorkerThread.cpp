#include "platform/WorkerThread.h"

#include <system_error>

#include <sys/resource.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int kHighestNiceStep = -5;
constexpr int kLowestNiceStep = 10;

/// On Linux the nice value belongs to the thread, and it is the only priority that the scheduler heeds.
void ApplyPriority(ThreadPriority priority)
{
    if (priority == ThreadPriority::Normal)
        return;
    const int step = priority == ThreadPriority::Highest ? kHighestNiceStep : kLowestNiceStep;
    const auto self = static_cast<id_t>(::gettid());
    ::setpriority(PRIO_PROCESS, self, ::getpriority(PRIO_PROCESS, self) + step);
}

} // namespace

bool CWorkerThread::Start(ThreadPriority priority, std::function<void()> work)
{
    Join();
    try {
        m_thread = std::jthread([priority, work = std::move(work)] {
            ApplyPriority(priority);
            work();
        });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void CWorkerThread::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace platform
