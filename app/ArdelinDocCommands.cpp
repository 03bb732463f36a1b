/*
 * Ties the command ids to the document's handlers, with rules that say when an entry is enabled or
 * checked. Handlers change a little document state or take parameters from a dialog, then pass a
 * command code to the attached views, which do the rest. Many handlers check nothing themselves
 * and count on their rule, so the two have to be changed together. The attacks that need a damage
 * point away from the picture's edges ask CheckDamagePointEdges first.
 */
#include "app/ArdelinDoc.h"
#include "app/Commands.h"
#include "dialogs/DlgHani.h"
#include "dialogs/DlgInfoPrivate.h"
#include "dialogs/DlgMudaDel.h"
#include "dialogs/DlgTryOpen.h"
#include "dialogs/Prompts.h"

void CArdelinDoc::BindCommands(CCommands& commands)
{
    using Rule = CCommands::Rule;
    // The bound handler holds a plain pointer to this document, so the document has to outlive the
    // command table.
    const auto bind = [&](CommandId id, void (CArdelinDoc::*handler)(), Rule isEnabled = {},
                          Rule isChecked = {}) {
        commands.Bind(id, std::bind_front(handler, this), std::move(isEnabled), std::move(isChecked));
    };
    // These rules read the members when they are called, not when they are bound, so their answer
    // follows the document's state.
    const auto idle = [this] { return !m_bBusy; };
    const auto ready = [this] { return IsLoaded() && !m_bBusy; };
    // This count falls back to 0 in ForgetCandidates, which closes the candidate entries once
    // another file is opened.
    const auto candidates = [this] { return m_nCandidateCount != 0 && !m_bBusy; };

    bind(ID_FILE_OPEN, &CArdelinDoc::OnFileOpenBroken);
    bind(ID_APPEND_FILE, &CArdelinDoc::OnAppendFile);
    bind(ID_INSPECT_AND_OPEN, &CArdelinDoc::OnInspectAndOpen);
    bind(ID_SAVE_CANDIDATE, &CArdelinDoc::OnSaveCandidateImage, candidates);
    // Saving stays possible during a run, because it writes the picture shown and replaces none of
    // the data that the workers read.
    bind(ID_FILE_SAVE_AS, &CArdelinDoc::OnFileSaveAs, [this] { return IsLoaded(); });

    // The copy capture is needed: ready is a local of this method and is gone by the time the rule
    // runs. m_bCandidateShown decides between this entry and the next one, so the two are never
    // enabled together.
    bind(ID_SHOW_ORIGINAL, &CArdelinDoc::OnShowOriginal, [=, this] { return ready() && m_bCandidateShown; });
    bind(ID_SHOW_BEST, &CArdelinDoc::OnShowBest,
         [=, this] { return ready() && !m_bCandidateShown && !m_pBestData.empty(); });
    bind(ID_FIT_TO_WINDOW, &CArdelinDoc::OnFitToWindow, [=, this] { return ready() && !m_bFitToWindow; });
    bind(ID_ACTUAL_SIZE, &CArdelinDoc::OnActualSize, [=, this] { return ready() && m_bFitToWindow; });
    bind(ID_SHOW_DAMAGE_POINT, &CArdelinDoc::OnToggleDamagePoint, {}, [this] { return m_bShowDamagePoint; });
    // The handlers step the index without a check, so these two rules keep it in range. With 3
    // candidates, index 2 disables the next entry and index 0 the previous one.
    bind(ID_NEXT_CANDIDATE, &CArdelinDoc::OnNextCandidate,
         [=, this] { return candidates() && m_nCandidateIndex != m_nCandidateCount - 1; });
    bind(ID_PREVIOUS_CANDIDATE, &CArdelinDoc::OnPrevCandidate,
         [=, this] { return candidates() && m_nCandidateIndex != 0; });

    bind(ID_CLICK_MOVES_POINT, &CArdelinDoc::OnClickMovesDamagePoint, {},
         [this] { return m_nClickMode == ClickMode::DamagePoint; });
    bind(ID_BOUNDARY_POINTS, &CArdelinDoc::OnSetBoundaryPoints, {},
         [this] { return m_nClickMode == ClickMode::Point1; });
    bind(ID_DETECT_POINT, &CArdelinDoc::OnAutoDetectDamagePoint,
         [this] { return !m_strFilePath.empty() && !m_bBusy; });

    bind(ID_DATA_ERROR_REPAIR, &CArdelinDoc::OnRunDataErrorRepair, ready);
    bind(ID_ESTIMATE_POSITION, &CArdelinDoc::OnEstimateDamagePosition, ready);
    bind(ID_RANGE_ATTACK, &CArdelinDoc::OnRangeAttackRepair, ready);
    // The entry does nothing when chosen, but is offered like the runs beside it in the picture's context
    // menu.
    commands.Bind(
        ID_QUALITY_WIZARD, [] {}, ready);
    bind(ID_DISPLAY_RESTORE, &CArdelinDoc::OnDisplayRestoreRangeAttack, ready);
    bind(ID_MULTIBYTE_ATTACK, &CArdelinDoc::OnMultiByteEstimationAttack, ready);
    bind(ID_EXHAUSTIVE_ATTACK, &CArdelinDoc::OnContinuousExhaustiveAttack, ready);

    bind(ID_OPTIMISE, &CArdelinDoc::OnOptimizeJpeg, ready);
    bind(ID_BROKEN_JPEG_SEARCH, &CArdelinDoc::OnBrokenJpegSearch, idle);
    bind(ID_IMAGE_DATA_SEARCH, &CArdelinDoc::OnImageDataSearch, idle);
    bind(ID_CONTINUATION_JOIN, &CArdelinDoc::OnContinuationJoin, ready);
    bind(ID_FORCED_RENDERING, &CArdelinDoc::OnForcedRendering, ready);

    // While the selection's end is 0, OnSetSelectionStart would refuse every cursor position after
    // the first byte, so the entry waits until an end has been set.
    bind(ID_SELECTION_START, &CArdelinDoc::OnSetSelectionStart, [this] { return m_nSelEnd != 0; });
    bind(ID_SELECTION_END, &CArdelinDoc::OnSetSelectionEnd);
    bind(ID_SELECTION_RANGE, &CArdelinDoc::OnSetSelectionRange);
    bind(ID_SELECT_ALL, &CArdelinDoc::OnSelectAll);
    bind(ID_CLEAR_SELECTION, &CArdelinDoc::OnClearSelection);
    bind(ID_SAVE_SELECTION, &CArdelinDoc::OnSaveSelection);

    bind(ID_BINARY_COMPARE, &CArdelinDoc::OnBinaryCompare);
    bind(ID_CHANGE_DATE, &CArdelinDoc::OnChangeFileDate, ready);
    bind(ID_DATE_BATCH, &CArdelinDoc::OnDateBatch);
    bind(ID_SETTINGS, &CArdelinDoc::OnSystemSettings);
    bind(ID_HOME_PAGE, &CArdelinDoc::OnMakerHomePage);
}

void CArdelinDoc::OnInspectAndOpen()
{
    NotifyViews(VC_INSPECT_AND_OPEN);
}

void CArdelinDoc::OnShowOriginal()
{
    NotifyViews(VC_DECODE_ORIGINAL);
}

void CArdelinDoc::OnShowBest()
{
    NotifyViews(VC_SHOW_BEST);
}

void CArdelinDoc::OnFitToWindow()
{
    m_bFitToWindow = true;
    NotifyViews(VC_RELAYOUT);
}

void CArdelinDoc::OnActualSize()
{
    m_bFitToWindow = false;
    NotifyViews(VC_RELAYOUT);
}

void CArdelinDoc::OnToggleDamagePoint()
{
    m_bShowDamagePoint = !m_bShowDamagePoint;
    NotifyViews(VC_RELAYOUT);
}

void CArdelinDoc::OnNextCandidate()
{
    // The new index has to be stored before the notice, and the rule in BindCommands has already
    // made sure that a next candidate exists.
    ++m_nCandidateIndex;
    NotifyViews(VC_SHOW_CANDIDATE);
}

void CArdelinDoc::OnPrevCandidate()
{
    --m_nCandidateIndex;
    NotifyViews(VC_SHOW_CANDIDATE);
}

void CArdelinDoc::OnOptimizeJpeg()
{
    // The second dialog opens only when the first one is accepted; cancelling the first leaves
    // everything as it was.
    if (CDlgInfoPrivate(m_frame->DialogOwner()).exec() == QDialog::Accepted)
        CDlgMudaDel(*this, m_headerList, m_frame->DialogOwner()).exec();
}

void CArdelinDoc::OnClickMovesDamagePoint()
{
    m_nClickMode = ClickMode::DamagePoint;
    NotifyViews(VC_RELAYOUT);
}

void CArdelinDoc::OnSetBoundaryPoints()
{
    // This is only advice: the click mode changes even when the picture is fitted to the window.
    if (m_bFitToWindow)
        ShowMessage("正しい設定のために等倍ｳｨﾝﾄﾞｩで設定してください。");
    m_nClickMode = ClickMode::Point1;
    NotifyViews(VC_RELAYOUT);
}

void CArdelinDoc::OnAutoDetectDamagePoint()
{
    // Without a decoded picture there is nothing to search, and the old damage point stays.
    if (m_pImage.isNull())
        return;
    int ratio = 0;
    // The point belongs to m_engine1, the same one that CheckDamagePointEdges reads. The ratio is
    // not used here.
    CFileSearch::LocateDamage(CImageFunc::ViewOf(m_pImage), m_engine1.m_damagePoint, ratio);
    NotifyViews(VC_REDRAW);
}

void CArdelinDoc::OnRunDataErrorRepair()
{
    NotifyViews(VC_RUN_DATA_ERROR_REPAIR);
}

void CArdelinDoc::OnEstimateDamagePosition()
{
    NotifyViews(VC_RUN_ESTIMATE_POSITION);
}

void CArdelinDoc::OnRangeAttackRepair()
{
    // The edges are checked before the dialog, so that nobody fills in a range for a point that
    // would be refused anyway.
    if (!CheckDamagePointEdges())
        return;
    CDlgHani dialog(m_engine1.m_parameters, m_engine1.DataLength(), m_frame->DialogOwner());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Set before the notice, so that a run started by the views finds the accepted values in
    // m_engine1.
    m_engine1.m_parameters = dialog.Parameters();
    NotifyViews(VC_RUN_RANGE_ATTACK);
}

void CArdelinDoc::OnDisplayRestoreRangeAttack()
{
    // Unlike the range attack, this one goes ahead wherever the damage point lies.
    CDlgTryOpen dialog(m_engine1.m_parameters, m_engine1.DataLength(), m_frame->DialogOwner());
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_engine1.m_parameters = dialog.Parameters();
    NotifyViews(VC_RUN_DISPLAY_RESTORE);
}

void CArdelinDoc::OnMultiByteEstimationAttack()
{
    if (CheckDamagePointEdges())
        NotifyViews(VC_RUN_MULTIBYTE_ESTIMATION);
}

void CArdelinDoc::OnContinuousExhaustiveAttack()
{
    if (CheckDamagePointEdges())
        NotifyViews(VC_RUN_CONTINUOUS_EXHAUSTIVE);
}

void CArdelinDoc::OnBrokenJpegSearch()
{
    NotifyViews(VC_TOOL_BROKEN_JPEG_SEARCH);
}

void CArdelinDoc::OnImageDataSearch()
{
    NotifyViews(VC_TOOL_IMAGE_DATA_SEARCH);
}

void CArdelinDoc::OnContinuationJoin()
{
    NotifyViews(VC_TOOL_CONTINUATION_JOIN);
}

void CArdelinDoc::OnForcedRendering()
{
    NotifyViews(VC_THESAURUS_FORCE_JPEG);
}

void CArdelinDoc::OnDateBatch()
{
    NotifyViews(VC_TOOL_DATE_BATCH);
}

// Tells whether the block at the damage point keeps off the top and left edges and fits inside the
// picture, and shows a message when it does not. In a picture 485 high, y = 472 passes since 472 +
// 8 = 480, while y = 480 is refused since 488 > 485. While m_sizeImage is still kNoPictureSize, 10
// by 10, each point on the grid of 8 is refused: 0 by the first test, and 8 because 16 > 10.
bool CArdelinDoc::CheckDamagePointEdges() const
{
    const QPoint point = m_engine1.m_damagePoint;
    if (point.y() == 0 || point.y() + kBlockSize > m_sizeImage.height()) {
        ShowMessage("最上部と最下部に破損点がある場合は利用できません");
        return false;
    }
    if (point.x() == 0 || point.x() + kBlockSize > m_sizeImage.width()) {
        ShowMessage("最左部と最右部に破損点がある場合は利用できません");
        return false;
    }
    return true;
}
