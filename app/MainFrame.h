#pragma once

#include "app/Commands.h"
#include "app/DocumentViews.h"
#include "app/PersistentFrame.h"
#include "app/RecentFiles.h"

#include <memory>
#include <optional>

class CArdelinDoc;
class CArdelinView;
class CHelpWindow;
class CStatusPanes;

/// The main window: menus, two toolbars, the status bar, and the image view beside the hex view.
class CMainFrame : public CPersistentFrame, public IDocumentFrame {
public:
    enum class HelpCommand { Contents, Context, Search, Finder };

    explicit CMainFrame(CArdelinDoc& document);
    ~CMainFrame() override;

    CCommands& Commands() { return m_commands; }
    CArdelinView& ImageView() { return *m_imageView; }
    /// What to do when the user closes the window.
    void SetCloseHandler(std::function<void()> handler) { m_onClose = std::move(handler); }

    void SetStatusText(StatusPane pane, const QString& text) override;
    void OnPathNameChanged(const Path& pathName) override;
    QWidget* DialogOwner() override { return this; }

    void ShowHelp(HelpCommand command, int context = 0);
    /// Docks a toolbar in the row of another, right after it.
    void DockToolBarBeside(QToolBar& bar, QToolBar& neighbour);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void OnCreateClient(CArdelinDoc& document);
    void CreateMenus(CArdelinDoc& document);
    QToolBar* CreateToolBar(const MenuLayout& layout, Qt::ToolBarArea area);
    void BindToggle(CommandId id, QWidget* bar);
    void SetDocumentTitle(const QString& title);
    void OnHelpContents() { ShowHelp(HelpCommand::Contents); }
    void OnHelpSearch() { ShowHelp(HelpCommand::Finder); }

    CCommands m_commands;
    CStatusPanes* m_statusBar;
    CArdelinView* m_imageView = nullptr;
    std::optional<CRecentFiles> m_recentFiles;
    std::unique_ptr<CHelpWindow> m_helpWindow;
    std::function<void()> m_onClose;
};
