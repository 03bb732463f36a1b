#pragma once

#include "dialogs/DlgWaitFind.h"
#include "dialogs/SearchResultList.h"
#include "dialogs/SearchWindow.h"

#include <memory>
#include <set>

/// The base of the two search windows that list files: the list with its commands, and the progress window.
/// It stores its rectangle when it is hidden, and that and its choices when it is destroyed.
class CSearchListWindow : public CSearchWindow {
public:
    ~CSearchListWindow() override;

    void OnSearchAdd(const CFileJpeg& record) override;
    void OnSearchProgress(int percent, const Path& path) override;
    void OnSearchDone() override;

    /// -1, 0 or 1 for a first record that comes before, with or after the second.
    int CompareAscending(int column, const CFileJpeg& first, const CFileJpeg& second) const;
    int CompareDescending(int column, const CFileJpeg& first, const CFileJpeg& second) const;

protected:
    /// What differs between the two windows from the start.
    struct Kind {
        const char* title;
        settings::Text storedRect;
        CExtensionChooser::Rows extensionRows;
        CSearchResultModel::Hits hits;
        CSearchRunner::Procedure procedure;
    };

    CSearchListWindow(const Kind& kind, IDocumentHost& host, CFileSearch& search, QWidget* parent);

    /// A stored check box. A search needs at least one of them checked.
    QCheckBox* AddChoice(const QString& text, const QString& toolTip, const settings::Flag& stored);
    QLayout* CommandButtons();
    /// Puts the controls above the list.
    void LayOut(QLayout* controls);

    /// Refuses a start, with a message, by returning false.
    virtual bool CheckChoices() { return true; }
    /// Takes the choices as they stand for the search that is about to start.
    virtual void TakeChoices() = 0;
    virtual bool IsListed(const CFileJpeg& record) const = 0;

private:
    struct Choice {
        QCheckBox* box;
        settings::Flag stored;
    };

    void OnOK() override { ShowSelectedImage(); }
    void OnCancel() override;
    void keyPressEvent(QKeyEvent* event) override;

    void OnStart() override;
    void StartSearchThread();
    void OnSearchCancel() { StopSearch(); }
    void ShowNewRecords();

    void ShowSelectedImage();
    void ClearList();
    void OnRecycle();
    std::vector<int> MoveToTrash(const std::vector<int>& rows);
    void OnColumnClick(int column);

    Kind m_kind;
    std::vector<Choice> m_choices;
    CSearchResultModel m_results;
    CSearchResultList m_list;
    std::set<int> m_sortedDescending; ///< The columns whose next click sorts ascending.
    std::unique_ptr<CDlgWaitFind> m_progress;

    /// The rows of one hand-over of the search's news, added to the list at once.
    std::vector<CFileJpeg> m_newRecords;
};
