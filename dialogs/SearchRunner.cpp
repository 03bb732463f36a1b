#include "dialogs/SearchRunner.h"

#include "dialogs/Prompts.h"
#include "toolkit/Settings.h"

#include <utility>

namespace {
constexpr std::chrono::milliseconds kNewsInterval(50);
}

CSearchRunner::CSearchRunner(CFileSearch& search, ISearchListener& window)
    : m_search(search), m_window(window)
{
}

CSearchRunner::~CSearchRunner()
{
    Stop();
    m_relay.Close();
    m_thread.Join();
    Finish();
}

bool CSearchRunner::Start(const Procedure& procedure)
{
    m_lastSent = {};
    m_search.BeginSearch();
    m_running = true;
    ISearchListener& self = *this;
    if (!m_thread.Start(settings::WorkerPriority(), [this, procedure, &self] { procedure(m_search, self); }))
        Finish();
    return m_running;
}

void CSearchRunner::Stop()
{
    if (m_running)
        m_search.RequestStop();
}

void CSearchRunner::Finish()
{
    if (m_running)
        m_search.EndSearch();
    m_running = false;
}

void CSearchRunner::OnSearchAdd(const CFileJpeg& record)
{
    m_unsentRecords.push_back(record);
}

void CSearchRunner::OnSearchProgress(int percent, const Path& path)
{
    m_unsentProgress = Progress{percent, path};
    if (std::chrono::steady_clock::now() - m_lastSent >= kNewsInterval)
        SendNews();
}

void CSearchRunner::SendNews()
{
    const std::vector<CFileJpeg> records = std::exchange(m_unsentRecords, {});
    const std::optional<Progress> progress = std::exchange(m_unsentProgress, std::nullopt);
    if (records.empty() && !progress)
        return;
    m_relay.Send([&] {
        for (const CFileJpeg& record : records)
            m_window.OnSearchAdd(record);
        if (progress)
            m_window.OnSearchProgress(progress->percent, progress->path);
    });
    m_lastSent = std::chrono::steady_clock::now();
}

void CSearchRunner::OnSearchDone()
{
    SendNews();
    m_relay.Send([this] {
        m_window.OnSearchDone();
        Finish();
    });
}

void CSearchRunner::OnFragmentStatus(FragmentStatus status, const QString& orderName, int value)
{
    m_relay.Send([&] {
        m_window.OnFragmentStatus(status, orderName, value);
        if (status == FragmentStatus::Ended)
            Finish();
    });
}

void CSearchRunner::OnSearchMessage(const QString& text)
{
    SendNews();
    // A copy, because the box outlives the worker when the window is destroyed while it is open.
    m_relay.Send([text] { ShowMessage(text); });
}
