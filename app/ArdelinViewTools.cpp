/*
 * Ties menu commands to the view and opens its tool windows. The search windows, the tips and the
 * date batch are built at first use and kept in members, so later calls present the same window
 * again. The information and thumbnail windows are toggled instead, and their visibility is read
 * back as the check mark. Forced rendering runs in a dialog that lives for one call.
 */
#include "app/ArdelinDoc.h"
#include "app/ArdelinView.h"
#include "app/Commands.h"
#include "dialogs/DlgDanFind.h"
#include "dialogs/DlgDayRenzoku.h"
#include "dialogs/DlgFindJpeg.h"
#include "dialogs/DlgHello.h"
#include "dialogs/DlgInfo.h"
#include "dialogs/DlgSmall.h"
#include "dialogs/DlgWaitDan.h"
#include "dialogs/DlgWaitRechange.h"
#include "dialogs/Inspection.h"
#include "dialogs/Vistrel.h"

namespace {

template <typename Window>
void PresentSearchWindow(std::unique_ptr<Window>& window, CArdelinDoc& document, QWidget* parent,
                         const settings::Text& rect, CToolWindow::Restore what)
{
    // Once shown, a window comes back where the user left it.
    if (!window) {
        window = std::make_unique<Window>(document, document.m_fileSearch, parent);
        window->RestoreRect(rect, what);
    }
    window->Present();
}

} // namespace

void CArdelinView::BindCommands()
{
    // The bound calls hold the bare `this`, so no command may run them once the view is gone.
    const auto call = [this](auto member) { return std::bind_front(member, this); };
    m_commands.Bind(ID_COPY, call(&CArdelinView::OnEditCopy), call(&CArdelinView::OnUpdateEditCopy));
    m_commands.Bind(ID_TIPS, call(&CArdelinView::OnShowTips));
    // The empty braces leave the enabling rule unset, so that the fourth argument lands on Bind's
    // isChecked and makes the command checkable.
    m_commands.Bind(ID_INFO_WINDOW, call(&CArdelinView::OnToggleInfoWindow), {},
                    call(&CArdelinView::OnUpdateToggleInfoWindow));
    m_commands.Bind(ID_THUMBNAIL_WINDOW, call(&CArdelinView::OnToggleThumbnailWindow), {},
                    call(&CArdelinView::OnUpdateToggleThumbnailWindow));
}

void CArdelinView::OnShowTips()
{
    if (!m_pTipsDlg)
        m_pTipsDlg = std::make_unique<CDlgHello>(m_document.m_strTipsPath, this);
    m_pTipsDlg->Present();
}

void CArdelinView::OnToggleInfoWindow()
{
    m_pInfoDlg->setVisible(!m_pInfoDlg->isVisible());
}

// CCommands::Update asks this whenever the event loop is about to wait, so m_pInfoDlg must exist
// by then and the answer must stay cheap.
bool CArdelinView::OnUpdateToggleInfoWindow() const
{
    return m_pInfoDlg->isVisible();
}

void CArdelinView::OnToggleThumbnailWindow()
{
    m_pThumbDlg->setVisible(!m_pThumbDlg->isVisible());
}

bool CArdelinView::OnUpdateToggleThumbnailWindow() const
{
    return m_pThumbDlg->isVisible();
}

void CArdelinView::RunBrokenJpegSearch()
{
    PresentSearchWindow(m_pFindJpegDlg, m_document, this, settings::kBrokenJpegWindowRect,
                        CToolWindow::Restore::PositionAndSize);
}

void CArdelinView::RunImageDataSearch()
{
    PresentSearchWindow(m_pDanFindDlg, m_document, this, settings::kImageDataWindowRect,
                        CToolWindow::Restore::PositionAndSize);
}

void CArdelinView::RunContinuationJoin()
{
    PresentSearchWindow(m_pWaitDanDlg, m_document, this, settings::kJoinWindowRect,
                        CToolWindow::Restore::Position);
}

void CArdelinView::RunDateBatch()
{
    // EnsureAvailable is asked only while there is no window. If it refuses, the pointer stays
    // null, nothing is shown and the next call asks again.
    if (!m_pDayRenzokuDlg && CVistrel::EnsureAvailable())
        m_pDayRenzokuDlg = std::make_unique<CDlgDayRenzoku>(this);
    if (m_pDayRenzokuDlg)
        m_pDayRenzokuDlg->Present();
}

void CArdelinView::InspectAndOpen()
{
    RunInspection(m_document, m_document.m_headerList, this);
}

void CArdelinView::OpenForcedRendering()
{
    // The selection must be settled before SelectedBytes is read. Nothing here clears it
    // afterwards.
    if (!m_document.HasSelection())
        m_document.OnSelectAll();
    CDlgWaitRechange(m_document, m_document.SelectedBytes(), this).exec();
}
