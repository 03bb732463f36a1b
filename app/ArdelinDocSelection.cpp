/*
 * Keeps the hex view's selection as two inclusive offsets. The handlers work out the ends, Select
 * stores them and has the views redraw, and OnSaveSelection writes the bytes to a file.
 */
#include "app/ArdelinDoc.h"
#include "dialogs/DlgArea.h"
#include "dialogs/Prompts.h"
#include "toolkit/Kesodraw.h"

ByteSpan CArdelinDoc::SelectedBytes() const
{
    // Both ends count: 4 to 9 gives 9 - 4 + 1 = 6 bytes.
    return IsLoaded() ? Data().subspan(m_nSelStart, m_nSelEnd - m_nSelStart + 1) : ByteSpan();
}

void CArdelinDoc::OnSelectAll()
{
    Select(0, m_engine1.DataLength() - 1);
}

void CArdelinDoc::OnClearSelection()
{
    Select(0, 0);
}

void CArdelinDoc::OnSetSelectionStart()
{
    if (m_nHexCursor > m_nSelEnd)
        return ShowMessage("開始位置が終了位置より後です。");
    Select(m_nHexCursor, m_nSelEnd);
}

void CArdelinDoc::OnSetSelectionEnd()
{
    if (m_nSelStart > m_nHexCursor)
        return ShowMessage("終了位置が開始位置より前です。");
    Select(m_nSelStart, m_nHexCursor);
}

void CArdelinDoc::OnSetSelectionRange()
{
    CDlgArea dialog(m_nHexCursor, m_engine1.DataLength(), m_frame->DialogOwner());
    if (dialog.exec() == QDialog::Accepted)
        Select(m_nHexCursor, m_nHexCursor + dialog.Count() - 1);
}

void CArdelinDoc::OnSaveSelection()
{
    if (!HasSelection())
        return ShowMessage("選択範囲がありません");
    const std::optional<Path> path = ChooseJpegToSave("選択範囲を名前を付けて保存");
    if (!path)
        return;
    // The opened file itself is refused as the target, since the selection would overwrite it.
    if (platform::IsSameFile(*path, m_strFilePath))
        return ShowMessage(texts::kSaveUnderOtherName);
    CheckSaved(CKesodraw::WriteBufferToFile(SelectedBytes(), *path), *path);
}

void CArdelinDoc::Select(int first, int last)
{
    // Selecting all of an empty document passes 0 and -1, which is stored as no selection.
    const bool isEmpty = last < first;
    m_nSelStart = isEmpty ? 0 : first;
    m_nSelEnd = isEmpty ? 0 : last;
    NotifyBinaryView(BinaryReset::Redraw);
}
