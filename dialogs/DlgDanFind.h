#pragma once

#include "dialogs/SearchListWindow.h"

/// The possible-image-data search window: it lists the files of a folder tree, of whatever kind, that hold
/// byte patterns of JPEG data or one of the user's.
class CDlgDanFind : public CSearchListWindow {
public:
    CDlgDanFind(IDocumentHost& host, CFileSearch& search, QWidget* parent);
    ~CDlgDanFind() override;

    /// Nothing for a text that is too long for a pattern.
    static std::optional<Bytes> HexToBytes(const QString& hex);

private:
    QWidget* PatternGroup();
    /// Why the user's pattern is refused; empty when it is not.
    QString UserPatternFault() const;

    bool CheckChoices() override;
    void TakeChoices() override;
    bool IsListed(const CFileJpeg& record) const override;

    std::array<QCheckBox*, kPatternCount> m_patternBoxes = {};
    QLineEdit* m_userPattern;
    QCheckBox* m_decodeCheck;
};
