#include "dialogs/SearchWindow.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"

#include <QCheckBox>

namespace {

constexpr char kSearching[] = "検索中です";

bool RefuseIf(bool condition, const QString& reason)
{
    if (condition)
        ShowMessage(reason);
    return condition;
}

} // namespace

CSearchWindow::CSearchWindow(const QString& title, CExtensionChooser::Rows rows, IDocumentHost& host,
                             CFileSearch& search, QWidget* parent)
    : CToolWindow(title, parent),
      m_host(host),
      m_search(search),
      m_extensions(new CExtensionChooser(rows)),
      m_runner(search, *this)
{
}

QPushButton* CSearchWindow::StartButton()
{
    return Button("検索開始", this, [this] { OnStart(); });
}

QPushButton* CSearchWindow::CloseButton()
{
    return Button(texts::kClose, this, [this] { OnCancel(); });
}

QCheckBox* CSearchWindow::StoredCheckBox(const QString& text, const settings::Flag& stored)
{
    auto* box = new QCheckBox(text);
    box->setChecked(stored.Read());
    return box;
}

bool CSearchWindow::RefuseWhileAnySearchRuns() const
{
    return RefuseIf(m_search.IsSearching(), kSearching);
}

bool CSearchWindow::RefuseWhileOwnSearchRuns() const
{
    return RefuseIf(m_runner.IsRunning(), kSearching);
}

bool CSearchWindow::RefuseWhileRepairing() const
{
    return RefuseIf(m_host.IsBusy(), "修復計算中は画像表示できません。");
}

bool CSearchWindow::BrowseFolder(const QString& title)
{
    const std::optional<Path> folder = CKesodraw::BrowseForFolder(title);
    // The chooser has run an event loop, so what was free before it need not be free now.
    if (!folder || RefuseWhileAnySearchRuns())
        return false;
    m_search.m_folder = *folder;
    m_search.m_filter = m_extensions->Filter();
    settings::kSearchFolder.Write(platform::PathText(m_search.m_folder));
    return true;
}

bool CSearchWindow::StartThread(const CSearchRunner::Procedure& procedure)
{
    return !RefuseIf(!m_runner.Start(procedure), texts::kCannotStartThread);
}
