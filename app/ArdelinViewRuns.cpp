#include "app/ArdelinDoc.h"
#include "app/ArdelinView.h"
#include "dialogs/DlgArxAll.h"
#include "dialogs/DlgArxBegin.h"
#include "dialogs/DlgByteStart.h"
#include "dialogs/DlgInfo.h"
#include "dialogs/DlgWait.h"
#include "dialogs/DlgWaitArx.h"
#include "dialogs/Prompts.h"
#include "toolkit/Kesodraw.h"

namespace {

constexpr char kRunEndedLine[] = " 処理が終了しました。\r\n\r\n";

QString EstimateMessage(int position)
{
    if (position == CRepairEngine::kNoPosition)
        return "このJPEG画像の破損位置は推定できませんでした。";
    return "指定された点から算出される、このJPEG画像の推定破損位置は、" + CKesodraw::IntToStr(position) +
           " ﾊﾞｲﾄ付近です";
}

bool AskForBoth(CAttackDialog&& dialog, CArdelinDoc& document)
{
    if (dialog.exec() != QDialog::Accepted)
        return false;
    for (CRepairEngine* engine : document.Engines())
        engine->m_parameters = dialog.Parameters();
    return true;
}

} // namespace

void CArdelinView::StartRepairRun(RepairRunKind kind)
{
    if (kind != RUN_DISPLAY_RESTORE &&
        !CRepairEngine::IsMeasurable(m_document.m_engine1.m_damagePoint, m_document.m_sizeImage))
        return ShowMessage("破損点を設定して下さい");

    m_runKind = kind;
    const auto stop = [this] { StopWorkers(); };
    if (!IsTwoThreadRun(kind)) {
        m_pWaitDlg = std::make_unique<CDlgWait>(stop, this);
        m_pWaitDlg->EnableStopButton(true);
        m_pWaitDlg->Present();
    }
    if (!AskParameters(kind))
        return CancelStart();
    if (IsTwoThreadRun(kind)) {
        m_pWaitArxDlg = std::make_unique<CDlgWaitArx>(stop, this);
        m_pWaitArxDlg->Present();
    }
    PrepareEngines();
    StartWorkers(kind);
}

bool CArdelinView::AskParameters(RepairRunKind kind)
{
    CRepairEngine& engine = m_document.m_engine1;
    if (kind == RUN_MULTIBYTE_ESTIMATION)
        return AskForBoth(CDlgArxBegin(engine, m_document.m_engine2, this), m_document);
    if (kind == RUN_CONTINUOUS_EXHAUSTIVE)
        return AskForBoth(CDlgArxAll(engine, this), m_document);
    if (kind == RUN_DATA_ERROR_REPAIR) {
        CDlgByteStart dialog(engine.m_damagePoint, m_document.m_sizeImage, engine.DataLength(),
                             m_pWaitDlg.get());
        if (dialog.exec() != QDialog::Accepted)
            return false;
        engine.m_parameters.startByte = dialog.StartByte();
    }
    return true;
}

void CArdelinView::CancelStart()
{
    if (IsTwoThreadRun(m_runKind))
        return;
    m_pWaitDlg.reset();
    SelectBestCandidate(Show::PictureAndStatus);
}

void CArdelinView::PrepareEngines()
{
    m_pWorker1.Join();
    m_pWorker2.Join();
    // The user may have removed the folder since the start.
    m_document.ProvideWorkFolder();

    const RunSettings runSettings = RunSettings::FromProfile();
    int role = 0;
    for (CRepairEngine* engine : m_document.Engines()) {
        engine->ClearTriedPositions();
        engine->m_role = role++;
        engine->m_listener = &m_repairRelay;
        engine->m_stop = false;
        engine->m_settings = runSettings;
        engine->m_candidateFolder = m_document.m_strTempFolder;
        engine->m_candidateFolderMade = m_document.m_workFolderMade;
        engine->m_openedPath = m_document.m_strFilePath;
    }
    m_document.m_engine2.m_damagePoint = m_document.m_engine1.m_damagePoint;
    m_document.m_engine2.m_boundaryPoints = m_document.m_engine1.m_boundaryPoints;
    m_document.m_nSharedBestScore = CRepairEngine::kNoScore;
    m_document.m_nFinishedWorkers = 0;
    m_candidatesBefore = m_document.m_engine1.m_candidates;
    m_bestCandidateBefore = m_document.m_engine1.m_bestCandidate;
    m_shownCandidates.clear();
    m_runFailure.clear();
}

void CArdelinView::StartWorkers(RepairRunKind kind)
{
    const auto start = [this, kind](platform::CWorkerThread& worker, CRepairEngine& engine) {
        if (worker.Start(settings::WorkerPriority(), [kind, &engine] { ProcedureOf(kind)(engine); }))
            return;
        // The reports that the worker would have sent end the run in the usual way.
        StopWorkers();
        OnRepairProgress(RepairStatus::Failure, texts::kCannotStartThread);
        if (IsTwoThreadRun(kind))
            OnDualProgress(DualStatus::WorkerEnded, {});
        else
            OnRepairProgress(RepairStatus::Stopped, {});
    };
    m_document.m_bBusy = true;
    start(m_pWorker1, m_document.m_engine1);
    if (IsTwoThreadRun(kind))
        start(m_pWorker2, m_document.m_engine2);
}

void CArdelinView::StopWorkers()
{
    for (CRepairEngine* engine : m_document.Engines())
        engine->m_stop = true;
}

void CArdelinView::EndRun()
{
    m_document.m_bBusy = false;
    m_pWaitDlg.reset();
    m_pWaitArxDlg.reset();

    CRepairEngine& engine = m_document.m_engine1;
    engine.ClearTriedPositions();
    // A run that has shown nothing because it could not begin or was stopped leaves the candidates, and the
    // one that is shown, as they were; so does an estimate, which keeps none.
    if (m_shownCandidates.empty() &&
        (engine.m_unprepared || engine.IsStopped() || m_runKind == RUN_ESTIMATE_POSITION)) {
        engine.m_candidates = std::move(m_candidatesBefore);
        engine.m_bestCandidate = m_bestCandidateBefore;
    } else {
        if (IsTwoThreadRun(m_runKind)) {
            engine.m_candidates = m_shownCandidates;
            engine.m_bestCandidate = static_cast<int>(m_shownCandidates.size()) - 1;
        }
        SelectBestCandidate(Show::StatusOnly);
        // One that found nothing has no candidate to show in place of the earlier run's.
        if (engine.m_candidates.empty() && m_document.m_bCandidateShown)
            ShowOpenedFile();
    }
    if (!m_runFailure.isEmpty())
        TellAfterRun(m_runFailure);
}

void CArdelinView::TellAfterRun(const QString& message)
{
    // Not inside the end report, for which the worker is still waiting.
    m_guiRelay.Post([message] { ShowMessage(message); });
}

void CArdelinView::SelectBestCandidate(Show what)
{
    m_document.m_nCandidateCount = static_cast<int>(m_document.m_engine1.m_candidates.size());
    m_document.m_nCandidateIndex = m_document.m_engine1.m_bestCandidate;
    ShowCandidate(m_document.m_nCandidateIndex, what);
}

void CArdelinView::ReportCandidate(const QString& path, int score, CRunWindow& progressWindow)
{
    m_pInfoDlg->AppendLog(path + " に書き込みました。破損度 = " + CKesodraw::IntToStr(score) + "\r\n");
    // The report before this one has had the candidate decoded and shown.
    progressWindow.UpdatePreview(CImageFunc::ViewOf(m_document.m_pImage), m_bestRows);
}

void CArdelinView::OnShowBest(const Path& candidate)
{
    m_shownCandidates.push_back(candidate);
    OnViewCommand(VC_SHOW_BEST);
}

void CArdelinView::OnRepairProgress(RepairStatus status, const QString& text)
{
    switch (status) {
    case RepairStatus::RepairStarted:
        m_pWaitDlg->SetStatus("終了予告はありません...");
        return m_pInfoDlg->StartLog(text + "\r\n");
    case RepairStatus::RunStarted:
        // The second worker's banner must not wipe out what the first has found meanwhile.
        if (m_shownCandidates.empty() && m_runFailure.isEmpty())
            m_pInfoDlg->StartLog(text + "\r\n");
        return;
    case RepairStatus::Position:
        return m_pInfoDlg->AppendLog(text + " ﾊﾞｲﾄを探索中...\r\n");
    case RepairStatus::FirstHit:
        return m_pInfoDlg->AppendLog("☆最終ｱﾀｯｸに入りました!!!\r\n");
    case RepairStatus::ForwardJump:
        return m_pInfoDlg->AppendLog(text + " ﾊﾞｲﾄの探索にｼﾞｬﾝﾌﾟ\r\n");
    case RepairStatus::BackwardJump:
        return m_pInfoDlg->AppendLog(text + " ﾊﾞｲﾄの探索に戻ります\r\n");
    case RepairStatus::MeanOffset:
        return m_pWaitDlg->SetGeneralInformation(text);
    case RepairStatus::ValueOffset:
        return m_pWaitDlg->SetDetailedInformation(text);
    case RepairStatus::NewBest:
        return ReportCandidate(text, m_document.m_engine1.m_score, *m_pWaitDlg);
    case RepairStatus::Failure:
        // Both workers of a two-thread run may have the same to say.
        if (text == m_runFailure)
            return;
        if (m_runFailure.isEmpty())
            m_runFailure = text;
        return m_pInfoDlg->AppendLog(text + "\r\n");
    case RepairStatus::Finished:
        m_pInfoDlg->AppendLog(kRunEndedLine);
        return EndRun();
    case RepairStatus::Stopped:
        return EndRun();
    case RepairStatus::EstimateReady:
        EndRun();
        return TellAfterRun(EstimateMessage(m_document.m_engine1.m_resultPosition));
    }
}

void CArdelinView::OnDualProgress(DualStatus status, const QString& text)
{
    switch (status) {
    case DualStatus::NewBest:
        return ReportCandidate(text, m_document.m_nSharedBestScore, *m_pWaitArxDlg);
    case DualStatus::Progress:
        return m_pWaitArxDlg->SetDetailedProgress(text);
    case DualStatus::WorkerEnded:
        if (++m_document.m_nFinishedWorkers == std::ssize(m_document.Engines())) {
            if (!m_document.m_engine1.m_unprepared)
                m_pInfoDlg->AppendLog(kRunEndedLine);
            EndRun();
        }
    }
}

void CArdelinView::OnRepairPercent(int percent)
{
    if (m_pWaitDlg)
        m_pWaitDlg->SetPercent(percent);
}

void CArdelinView::OnDualPercent(int percent, int role)
{
    if (m_pWaitArxDlg)
        m_pWaitArxDlg->SetPercent(percent, role);
}
