#pragma once

#include "dialogs/GuiRelay.h"
#include "engine/FileSearch.h"
#include "platform/WorkerThread.h"

/// Runs the searches of one window on a worker, and hands their reports to it on the GUI thread. It holds the
/// shared search object from the start to the end report, and shows the worker's messages itself.
class CSearchRunner : private ISearchListener {
public:
    /// One of the thread procedures of CFileSearch.
    using Procedure = std::function<void(CFileSearch&, ISearchListener&)>;

    /// The window's handler of an end report must not run an event loop: a new start would wait for the
    /// worker, which waits for that handler.
    CSearchRunner(CFileSearch& search, ISearchListener& window);
    /// Stops a running search and waits for it. Its last reports are dropped.
    ~CSearchRunner() override;

    /// The search object must be free and filled in. False when there is no thread to be had.
    [[nodiscard]] bool Start(const Procedure& procedure);
    /// Leaves the search of another window alone.
    void Stop();
    bool IsRunning() const { return m_running; }

private:
    void OnSearchAdd(const CFileJpeg& record) override;
    void OnSearchProgress(int percent, const Path& path) override;
    void OnSearchDone() override;
    void OnFragmentStatus(FragmentStatus status, const QString& orderName, int value) override;
    void OnSearchMessage(const QString& text) override;

    void Finish();

    CFileSearch& m_search;
    ISearchListener& m_window;
    CGuiRelay m_relay;
    platform::CWorkerThread m_thread;
    bool m_running = false;
};
