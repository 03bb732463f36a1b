#pragma once

#include "dialogs/SearchListWindow.h"

/// The broken-JPEG search window: it decodes every file of a folder tree and lists those of the chosen
/// verdicts.
class CDlgFindJpeg : public CSearchListWindow {
public:
    CDlgFindJpeg(IDocumentHost& host, CFileSearch& search, QWidget* parent);

private:
    QWidget* VerdictGroup();
    void TakeChoices() override;
    bool IsListed(const CFileJpeg& record) const override { return m_listed.contains(record.verdict); }

    std::map<Verdict, QCheckBox*> m_verdictBoxes;
    std::set<Verdict> m_listed;
};
