#include "engine/RepairEngine.h"
#include "platform/Files.h"
#include "platform/JpegCodec.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"

#include <algorithm>

namespace {
constexpr char kCannotBeginMessage[] =
    "開いているﾌｧｲﾙの画像が表示できないか、破損点がその画像の外にあるため、修復を始められませんでした。"
    "表示中の候補画像を「表示候補画像をﾌｧｲﾙに保存」で保存して開いてから、実行して下さい。";
}

bool CRepairEngine::RunAlone(RepairStatus endStatus, const std::function<bool()>& search)
{
    const bool finished = Search(search);
    Report(finished ? endStatus : RepairStatus::Stopped);
    return finished;
}

bool CRepairEngine::RunAsWorker(const std::function<bool()>& search)
{
    const bool finished = Search(search);
    const std::scoped_lock lock(m_mutex);
    m_listener->OnDualProgress(DualStatus::WorkerEnded, {});
    return finished;
}

bool CRepairEngine::Search(const std::function<bool()>& search)
{
    m_score = 0;
    m_percent = -1;
    m_unprepared = false;
    bool finished = false;
    const platform::CDecodeStopScope stopDecodes(m_stop);
    try {
        finished = search();
    } catch (const std::bad_alloc&) {
        Report(RepairStatus::Failure, "ﾒﾓﾘが足りないため、処理を中止しました。");
    }
    // Before the end report, because with that the engine passes back to the GUI thread.
    FreeDecodeBuffers();
    return finished;
}

bool CRepairEngine::BeginRun(RepairStatus bannerStatus, const QString& banner)
{
    m_unprepared = !PrepareRun();
    Report(bannerStatus, banner);
    if (m_unprepared) {
        // A stop ends the decode of the opened bytes too; that says nothing about the file.
        if (!IsStopped())
            Report(RepairStatus::Failure, kCannotBeginMessage);
        return false;
    }
    ClearCandidates();
    return true;
}

void CRepairEngine::PrepareWorkingCopy()
{
    m_working.assign(Untouched().begin(), Untouched().end());
    m_changed = {};
    m_decoder.emplace(m_imageFunc, m_codec, Untouched(), m_effort);
}

void CRepairEngine::Change(int position, ByteSpan bytes)
{
    std::copy(Untouched().begin() + m_changed.begin, Untouched().begin() + m_changed.end,
              m_working.begin() + m_changed.begin);
    m_changed = {static_cast<std::size_t>(position), position + bytes.size()};
    std::copy(bytes.begin(), bytes.end(), m_working.begin() + position);
}

void CRepairEngine::Change(int position, int value)
{
    const auto byte = static_cast<std::uint8_t>(value);
    Change(position, ByteSpan(&byte, 1));
}

bool CRepairEngine::CandidateDecodes()
{
    return m_decoder->Decodes(m_working, m_changed);
}

bool CRepairEngine::LoadCandidate()
{
    return m_decoder->Load(m_working, m_changed);
}

bool CRepairEngine::KeepCandidate(const QString& name)
{
    if (m_decoder->WasCut())
        return false;
    const Path path = m_candidateFolder / platform::PathFromText(m_settings.fileNamePrefix + name + ".jpg");
    const Outcome written =
        m_candidateFolderMade ? platform::WriteWorkFile(path, m_working) : m_candidateFolderMade;
    if (written)
        m_candidates.push_back(path);
    else
        Report(RepairStatus::Failure, platform::PathText(path) + " に書き込めません。" + written.reason);
    return written.ok;
}

bool CRepairEngine::KeepAndShow(const QString& name)
{
    if (!KeepCandidate(name))
        return false;
    m_bestData = m_working;
    m_bestCandidate = static_cast<int>(m_candidates.size()) - 1;
    m_listener->OnShowBest(m_candidates.back());
    return true;
}

void CRepairEngine::KeepBest(const QString& name)
{
    if (KeepAndShow(name))
        Report(RepairStatus::NewBest, platform::PathText(m_candidates.back()));
}

void CRepairEngine::OfferSharedBest(const QString& name)
{
    const std::scoped_lock lock(m_mutex);
    if (m_score >= m_sharedBestScore || m_decoder->WasCut())
        return;
    m_sharedBestScore = m_score;
    if (KeepAndShow(name))
        m_listener->OnDualProgress(DualStatus::NewBest, platform::PathText(m_candidates.back()));
}

QString CRepairEngine::CandidateName(int position, int value)
{
    return CKesodraw::IntToStr(position) + '_' + CKesodraw::IntToStr(value);
}

void CRepairEngine::Report(RepairStatus status, const QString& text) const
{
    m_listener->OnRepairProgress(status, text);
}

void CRepairEngine::Report(RepairStatus status, int position) const
{
    Report(status, CKesodraw::IntToStr(position));
}

void CRepairEngine::ReportPercent(int percent)
{
    if (std::exchange(m_percent, percent) != percent)
        m_listener->OnRepairPercent(percent);
}

bool CRepairEngine::ReportDualPercent(int percent)
{
    if (std::exchange(m_percent, percent) == percent)
        return false;
    m_listener->OnDualPercent(percent, m_role);
    return true;
}
