#pragma once

#include "dialogs/HelpBook.h"
#include "dialogs/ToolWindow.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

/// The help: its contents and a full-text search on the left, the page on the right.
class CHelpWindow : public CToolWindow {
public:
    explicit CHelpWindow(QWidget* parent);

    /// Presents the window with the contents in front. The page that was being read stays.
    void ShowContents();
    /// Presents the window, ready for the words to look for.
    void ShowSearch();

    static Path FrontPage();

protected:
    /// Enter goes from the query to its first result.
    void OnOK() override;

private:
    QWidget* MakeSearchPane();
    QWidget* MakePagePane();
    void FillContents();
    void SelectInContents(const QUrl& url);
    void Search();
    void ShowResult(int row);

    CHelpBook m_book;
    std::vector<HelpTopic> m_found;
    QTabWidget* m_tabs;
    QTreeWidget* m_contents;
    QLineEdit* m_query;
    QLabel* m_resultCount;
    QListWidget* m_results;
    QTextBrowser* m_page;
};
