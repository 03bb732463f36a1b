#pragma once

#include "dialogs/DocumentHost.h"

#include <QDialog>

class CFittedPreview;
class QLineEdit;
class QSlider;

/// Forced rendering: makes picture data that has lost its header visible, by laying it over a copy of a sound
/// photo from the same camera, at a join point that the user chooses.
class CDlgWaitRechange : public QDialog {
public:
    /// The remaining data is copied.
    CDlgWaitRechange(IDocumentHost& host, ByteSpan remainingData, QWidget* parent);

    void accept() override { OnOK(); }

private:
    void LayOut();
    void OnChangeFile();
    /// A file that is refused, with a message, changes nothing.
    void LoadReference(const Path& path);
    void MoveJoinPoint(int position);
    /// When the data does not decode, the last picture stays.
    bool RenderPreview(ByteSpan jpeg);
    void OnSaveCandidate();
    void OnOK();

    IDocumentHost& m_host;
    Bytes m_remaining;
    Bytes m_reference;
    /// The reference with the remaining data at the join point; empty until there is a reference.
    Bytes m_candidate;
    /// 0 while the remaining data is not written.
    int m_joinPoint = 0;

    CFittedPreview* m_preview;
    QSlider* m_slider;
    QLineEdit* m_joinPointShown;
    QLineEdit* m_referencePath;
    QPushButton* m_saveButton;
};
