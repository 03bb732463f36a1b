#pragma once

#include <functional>
#include <thread>

namespace platform {

/// The values are those of the setting "cpu".
enum class ThreadPriority { Highest = 0, Normal = 1, Lowest = 2 };

/// A thread that runs at a chosen priority and is joined before it is started again or destroyed.
class CWorkerThread {
public:
    /// False when the system has no thread to give. Without the right to raise a priority, Highest is Normal.
    [[nodiscard]] bool Start(ThreadPriority priority, std::function<void()> work);
    void Join();

private:
    std::jthread m_thread;
};

} // namespace platform
