/*
 * Builds the main window and joins the commands, the document and the two views in it. The
 * constructor makes the views and attaches them to the document, fills the menus and toolbars from
 * the command table, and binds the handlers. From then on menu choices go through m_commands,
 * while SetStatusText and OnPathNameChanged carry news back to the window. The destructor stores
 * the placement before it deletes the views.
 */
#include "app/MainFrame.h"

#include "app/ArdelinDoc.h"
#include "app/ArdelinView.h"
#include "app/BinaryView.h"
#include "app/StatusPanes.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/Prompts.h"
#include "platform/Profile.h"
#include "platform/Text.h"

#include <QMenuBar>
#include <QSplitter>
#include <QStatusTipEvent>
#include <QToolBar>

namespace {
constexpr QSize kButtonSize(32, 32);
// In a window of the default size; a larger one is shared in the same proportion.
constexpr int kImageViewWidth = 400;
constexpr int kHexViewWidth = 186;
} // namespace

CMainFrame::CMainFrame(CArdelinDoc& document) : m_statusBar(new CStatusPanes)
{
    SetDocumentTitle("新規ﾌｧｲﾙ");
    setContextMenuPolicy(Qt::NoContextMenu);
    setStatusBar(m_statusBar);
    OnCreateClient(document);
    CreateMenus(document);
    BindToggle(ID_TOOL_BAR, CreateToolBar(StandardToolBar(), Qt::TopToolBarArea));
    CreateToolBar(RepairToolBar(), Qt::LeftToolBarArea);
    BindToggle(ID_STATUS_BAR, m_statusBar);
    m_commands.Bind(ID_APP_EXIT, [this] { close(); });
    m_commands.Bind(ID_HELP, [this] { OnHelpContents(); });
    m_commands.Bind(ID_HELP_SEARCH, [this] { OnHelpSearch(); });
    document.BindCommands(m_commands);
}

// Members are destroyed before the QMainWindow base deletes its child widgets, so views left to Qt
// would outlive m_commands.
CMainFrame::~CMainFrame()
{
    OnDestroy();
    // The views refer to the commands, and their workers report to this frame's status bar.
    delete centralWidget();
}

void CMainFrame::OnCreateClient(CArdelinDoc& document)
{
    m_imageView = new CArdelinView(document, m_commands);
    auto* hexView = new CBinaryView(document, m_commands);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_imageView);
    splitter->addWidget(hexView);
    splitter->setSizes({kImageViewWidth, kHexViewWidth});
    setCentralWidget(splitter);
    document.Attach(*this, {m_imageView, hexView});
}

void CMainFrame::CreateMenus(CArdelinDoc& document)
{
    QAction& placeholder = m_commands.Action(ID_RECENT_FILE);
    for (const MenuLayout& layout : MainMenus()) {
        QMenu* menu = menuBar()->addMenu(layout.title);
        m_commands.Fill(*menu, layout.entries);
        // The recent files take their place beside the placeholder, so they are made once the menu
        // that holds it is filled. OnPathNameChanged relies on one of the main menus having it.
        if (menu->actions().contains(&placeholder))
            m_recentFiles.emplace(*menu, placeholder,
                                  [&document](const Path& path) { document.OnOpenDocument(path); });
    }
}

QToolBar* CMainFrame::CreateToolBar(const MenuLayout& layout, Qt::ToolBarArea area)
{
    auto* bar = new QToolBar(layout.title);
    // saveState() tells toolbars apart by their object names.
    bar->setObjectName(layout.title);
    bar->setIconSize(kButtonSize);
    m_commands.Fill(*bar, layout.entries);
    addToolBar(area, bar);
    return bar;
}

void CMainFrame::DockToolBarBeside(QToolBar& bar, QToolBar& neighbour)
{
    // Qt can only insert before a toolbar, so the neighbour is then put back in front.
    insertToolBar(&neighbour, &bar);
    insertToolBar(&bar, &neighbour);
}

// isHidden() tells whether the bar itself was hidden. isVisible() would also be false while the
// frame is not yet shown, and the check mark would then be wrong.
void CMainFrame::BindToggle(CommandId id, QWidget* bar)
{
    m_commands.Bind(
        id, [bar] { bar->setVisible(bar->isHidden()); }, {}, [bar] { return !bar->isHidden(); });
}

void CMainFrame::SetStatusText(StatusPane pane, const QString& text)
{
    m_statusBar->SetText(pane, text);
}

void CMainFrame::OnPathNameChanged(const Path& pathName)
{
    SetDocumentTitle(platform::PathText(pathName.filename()));
    m_recentFiles->Add(pathName);
}

void CMainFrame::SetDocumentTitle(const QString& title)
{
    setWindowTitle(title + " - " + platform::kApplicationTitle);
}

void CMainFrame::ShowHelp(HelpCommand command, int context)
{
    const Path frontPage = CHelpWindow::FrontPage();
    // The contents are not used; the read shows beforehand whether the page can be opened, and
    // gives the reason if not.
    if (const platform::FileContents page = platform::ReadFileHead(frontPage, 0); !page)
        return ReportFileError("ﾍﾙﾌﾟを起動できません。", frontPage, page.reason);
    if (command == HelpCommand::Context)
        return ShowMessage(platform::PathText(frontPage) + ' ' + QString::number(context));

    if (!m_helpWindow)
        m_helpWindow = std::make_unique<CHelpWindow>(this);
    // Search and Finder both take the second branch.
    if (command == HelpCommand::Contents)
        m_helpWindow->ShowContents();
    else
        m_helpWindow->ShowSearch();
}

bool CMainFrame::event(QEvent* event)
{
    // Left to Qt, a prompt would cover all four panes.
    if (event->type() != QEvent::StatusTip)
        return CPersistentFrame::event(event);
    // Qt sends an empty tip when the pointer leaves an entry, and the pane then goes back to its
    // idle text.
    SetStatusText(StatusPane::Prompt, static_cast<QStatusTipEvent*>(event)->tip());
    return true;
}

void CMainFrame::closeEvent(QCloseEvent*)
{
    if (m_onClose)
        m_onClose();
}
