#pragma once

#include "dialogs/GuiRelay.h"
#include "engine/FileSearch.h"
#include "platform/WorkerThread.h"

#include <chrono>
#include <optional>

/// Runs the searches of one window on a worker, and hands their reports to it on the GUI thread. It holds the
/// shared search object from the start to the end report, and shows the worker's messages itself.
///
/// The files found and the progress are handed over a few times a second, and at once for the first file: the
/// worker waits at each hand-over, and would spend most of a search of many small files waiting for the GUI
/// thread if it did so for every file.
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
    /// On the worker: hands over what has been found since the last time.
    void SendNews();

    struct Progress {
        int percent;
        Path path;
    };

    CFileSearch& m_search;
    ISearchListener& m_window;
    CGuiRelay m_relay;
    platform::CWorkerThread m_thread;
    bool m_running = false;

    // The worker's alone while it runs.
    std::vector<CFileJpeg> m_unsentRecords;
    std::optional<Progress> m_unsentProgress;
    std::chrono::steady_clock::time_point m_lastSent;
};
