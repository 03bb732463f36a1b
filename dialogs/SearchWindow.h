#pragma once

#include "dialogs/DocumentHost.h"
#include "dialogs/ExtensionChooser.h"
#include "dialogs/SearchRunner.h"
#include "dialogs/ToolWindow.h"

class QCheckBox;
class QPushButton;

/// The base of the three windows that share the document's search object, and so search one at a time. A
/// window receives the reports of its own search on the GUI thread; destroying it ends that search.
class CSearchWindow : public CToolWindow, public ISearchListener {
protected:
    CSearchWindow(const QString& title, CExtensionChooser::Rows rows, IDocumentHost& host,
                  CFileSearch& search, QWidget* parent);

    virtual void OnStart() = 0;
    QPushButton* StartButton();
    QPushButton* CloseButton();
    static QCheckBox* StoredCheckBox(const QString& text, const settings::Flag& stored);

    // Each of these tells the user why when it refuses, and returns true then.
    bool RefuseWhileAnySearchRuns() const;
    bool RefuseWhileOwnSearchRuns() const;
    bool RefuseWhileRepairing() const;

    /// Asks for the folder, beginning at the last one, and gives it to the search object with the extension
    /// choice. When this returns true, the search object is free.
    bool BrowseFolder(const QString& title);
    /// Tells the user when it fails.
    bool StartThread(const CSearchRunner::Procedure& procedure);
    void StopSearch() { m_runner.Stop(); }

    IDocumentHost& m_host;
    CFileSearch& m_search;
    CExtensionChooser* m_extensions; ///< For the derived window to lay out.

private:
    CSearchRunner m_runner;
};
