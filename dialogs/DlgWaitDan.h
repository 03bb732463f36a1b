#pragma once

#include "dialogs/SearchWindow.h"

class CFittedPreview;

/// The fragment joining window: it looks in a folder for the data that continues the opened file, shows the
/// best picture so far, and saves and opens it.
class CDlgWaitDan : public CSearchWindow {
public:
    CDlgWaitDan(IDocumentHost& host, CFileSearch& search, QWidget* parent);
    /// Stores the choices of the last start, and the window's place.
    ~CDlgWaitDan() override;

    void EnableCloseButton(bool enable);
    void OnFragmentStatus(FragmentStatus status, const QString& orderName, int value) override;

private:
    void LayOut();
    void TakeChoices();

    void OnCancel() override;
    void OnStart() override;
    void StartJoinThread();
    void OnStop() { StopSearch(); }
    void OnOpenResult();
    void UpdatePreview();

    CFittedPreview* m_preview;
    QLineEdit* m_partsText;
    QLineEdit* m_bestText;
    QLineEdit* m_orderText;
    QCheckBox* m_skipWithoutMarkers;
    QCheckBox* m_saveEveryCandidate;
    QCheckBox* m_detailedLog;
    QPushButton* m_closeButton;

    ExtensionFilter m_filter;
    JoinOptions m_options;
    /// Taken from the search object at the end of a search, out of the reach of later ones.
    std::optional<JoinCandidate> m_result;
};
