/*
 * Holds the document's tools: comparing two files, changing the opened file's date, editing the
 * settings and opening the home page. The comparison reads its own two files and leaves the
 * document alone. The settings travel as one SheetValues, read before the dialog and written back
 * only when it is accepted.
 */
#include "app/ArdelinDoc.h"
#include "dialogs/DlgChangeTime.h"
#include "dialogs/FileDates.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/Prompts.h"
#include "dialogs/SysProSeet.h"
#include "dialogs/Vistrel.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"
#include "toolkit/Settings.h"

#include <QUrl>

namespace {

/// Asks at each difference whether to go on, and ends with a summary unless the answer is no.
void CompareBytes(ByteSpan first, ByteSpan second)
{
    int differences = 0;
    // Only the common length is compared. For files of 100 and 120 bytes the loop covers offsets 0
    // to 99, and the other 20 show up only as a length difference in the summary.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i) {
        if (first[i] == second[i])
            continue;
        ++differences;
        if (!Confirm(QString::number(i) + "が違うﾊﾞｲﾄ位置です。続いて検索しますか？"))
            return;
    }

    QStringList summary;
    if (differences > 0)
        summary.append(CKesodraw::IntToStr(differences) + " 個の違うﾊﾞｲﾄ位置がありました。");
    if (first.size() != second.size())
        summary.append(
            QString("ﾌｧｲﾙの長さが違います（%1 ﾊﾞｲﾄと %2 ﾊﾞｲﾄ）。").arg(first.size()).arg(second.size()));
    // The summary stays empty only when no byte differs and the lengths agree, so the files are
    // then identical.
    ShowMessage(summary.isEmpty() ? "全く同じﾌｧｲﾙです。" : summary.join('\n'));
}

// A setting added to the sheet needs a line both here and in WriteSheetValues, or it is not shown
// or not kept.
SheetValues ReadSheetValues()
{
    using namespace settings;
    return {.cpu = kCpu.Read(),
            .prefix = FileNamePrefix(),
            .deleteAtExit = kDeleteCandidatesAtExit.Read(),
            .verbose = kVerbose.Read(),
            .useSimd = kUseSimd.Read(),
            .jpgOnly = kOpenJpgOnly.Read(),
            .codec = kCodec.Read(),
            .jumpStep = kJumpStep.Read(),
            .attackBegin = kAttackBegin.Read(),
            .attackEnd = kAttackEnd.Read(),
            .blockKind = kBlockKind.Read(),
            .quality = kJpegQuality.Read()};
}

void WriteSheetValues(const SheetValues& values)
{
    using namespace settings;
    kCpu.Write(values.cpu);
    kFileNamePrefix.Write(values.prefix);
    kDeleteCandidatesAtExit.Write(values.deleteAtExit);
    kVerbose.Write(values.verbose);
    kOpenJpgOnly.Write(values.jpgOnly);
    kCodec.Write(values.codec);
    kJumpStep.Write(values.jumpStep);
    kAttackBegin.Write(values.attackBegin);
    kAttackEnd.Write(values.attackEnd);
    kBlockKind.Write(values.blockKind);
    kJpegQuality.Write(values.quality);
    WriteUseSimd(values.useSimd);
}

} // namespace

void CArdelinDoc::OnBinaryCompare()
{
    const std::optional<Path> firstPath =
        ChooseFileToOpen("ﾌｧｲﾙ1の選択", "JPEGﾌｧｲﾙ(*.jpg;*.jpeg)|*.jpg|全ﾌｧｲﾙ(*.*)|*.*||");
    if (!firstPath)
        return;
    const std::optional<Path> secondPath = ChooseFileToOpen("ﾌｧｲﾙ2の選択", texts::kJpegOrAnyFilter);
    if (!secondPath)
        return;
    // Both files are chosen before either is read, and ReadOrReport has already told the user
    // about a failure.
    const std::optional<Bytes> first = ReadOrReport(*firstPath);
    if (!first)
        return;
    if (const std::optional<Bytes> second = ReadOrReport(*secondPath))
        CompareBytes(*first, *second);
}

void CArdelinDoc::OnChangeFileDate()
{
    if (!CVistrel::EnsureAvailable())
        return;
    // The system cannot set the creation time, so the dialog shows the time that it does set.
    CDlgChangeTime dialog(CKesodraw::TimeToOleTime(m_fileStatus.modified), m_frame->DialogOwner());
    // The remembered times change only after the file's own dates did, so the dialog shows the new
    // date when it is opened again.
    if (dialog.exec() == QDialog::Accepted && ChangeFileDates(m_strFilePath, dialog.Date()))
        m_fileStatus.modified = m_fileStatus.accessed = dialog.Date();
}

void CArdelinDoc::OnSystemSettings()
{
    CSysProSeet sheet(ReadSheetValues(), m_frame->DialogOwner());
    if (sheet.exec() != QDialog::Accepted)
        return;
    const SheetValues values = sheet.Values();
    WriteSheetValues(values);
    // This changes the codec that DisplayCodec returns. The engines, the file search and the
    // header list were given theirs in the constructor and are not touched here, and ChooseCodec's
    // count of plug-in formats is not repeated.
    m_nCodec = static_cast<Codec>(values.codec);
}

void CArdelinDoc::OnMakerHomePage()
{
    const QString address = settings::kHomePage.Read();
    // An empty setting leads to the front page of the local help. fromUserInput also accepts an
    // address typed without its scheme.
    const QUrl page = address.isEmpty() ? QUrl::fromLocalFile(platform::PathText(CHelpWindow::FrontPage()))
                                        : QUrl::fromUserInput(address);
    if (!CKesodraw::ShellOpen(page))
        ShowMessage("ﾌﾞﾗｳｻﾞでﾍﾟｰｼﾞを開けません。\n" + page.toDisplayString());
}
