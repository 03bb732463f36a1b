/*
 * Reads one file, or two halves as one, splits the data into JPEG headers, and judges by trial
 * decoding whether the result can be shown. Whether the raw bytes decode chooses between two
 * judgements, which try the same steps but word their findings differently. Each tries the first
 * split, then a split of all the data. A finding that can be saved leads to an offer to write the
 * headers to a new file and open it. The caller's header list is the workspace throughout, and is
 * emptied at the end.
 */
#include "dialogs/Inspection.h"

#include "dialogs/Controls.h"
#include "dialogs/DlgNotOpen.h"
#include "dialogs/Prompts.h"
#include "engine/FileSearch.h"
#include "platform/Files.h"
#include "toolkit/JpegHeaderList.h"

namespace {

using SplitFlag = CJpegHeaderList::SplitFlag;
constexpr auto kDecoded = CImageFunc::DecodeStatus::Decoded;

struct Finding {
    const char* message;
    // Failures give only a message and so are never offered for saving.
    bool canBeSaved = false;
};

bool AppendFile(Bytes& data, const Path& path, const QString& cannotOpen)
{
    // The limit shrinks by what is already read, so it holds for both files together.
    const platform::FileContents contents = platform::ReadFile(path, platform::kMaxFileSize - data.size());
    if (!CheckRead(contents, path, cannotOpen))
        return false;
    data.insert(data.end(), contents.bytes.begin(), contents.bytes.end());
    return true;
}

bool ReadFiles(Bytes& data, const Path& first, const Path& second)
{
    if (!AppendFile(data, first, texts::kCannotOpenFirstFile))
        return false;
    // The second file is optional. Its bytes follow directly on the first's, so the order of the
    // two matters.
    return second.empty() ||
           AppendFile(data, second,
                      "ﾌｧｲﾙ2を開くことができません。他のｱﾌﾟﾘｹｰｼｮﾝで使用中の場合は閉じて下さい。");
}

bool Decodes(ByteSpan data, const IDocumentHost& host)
{
    IplImageHeader picture;
    return host.ImageFunc().DecodeToIplStatus(data, picture, host.DisplayCodec()) == kDecoded;
}

Finding Rescued(SplitFlag flag)
{
    if (flag == SplitFlag::EndMarkerSupplied) {
        return {"修復で画像が表示ができるようになりました。\r"
                "ﾌｧｲﾙが途中で切れているため全てのｲﾒｰｼﾞを復元することはできません。",
                true};
    }
    if (flag == SplitFlag::CameraTailDropped)
        return {"ﾃﾞｼﾞﾀﾙｶﾒﾗで撮影されたと考えられる画像が修復の結果表示できるようになりました。", true};
    return {"画像作成ｿﾌﾄで保存されたと考えられる画像が表示ができるようになりました。", true};
}

Finding Readable(bool wasClosed)
{
    if (wasClosed)
        return {"検査したﾌｧｲﾙは表示できる正常な画像ﾌｧｲﾙです。", true};
    return {"他の画像表示ｿﾌﾄで開けない可能性があるためﾌｧｲﾙを仮修復しました。\r"
            "ﾌｧｲﾙが途中で切れている可能性があるため全てのｲﾒｰｼﾞを復元することはできません。",
            true};
}

/// The split leaves a file open that is cut at an FF, and it stops early at the stray end markers that some
/// cameras leave in their EXIF block or maker notes. Such a photo is no more lost than any other: this splits
/// all of its data, and closes it. True when the data had an end marker at its end.
bool SplitAllData(CJpegHeaderList& list)
{
    // The headers from the first split are not enough here, since that split may have ended before
    // the picture data.
    list.SplitData(CJpegHeaderList::Extent::AllData);
    return list.EnsureEndMarker();
}

Finding JudgeReadable(CJpegHeaderList& list)
{
    // What is decoded is the list, not the raw bytes, because the list is what would be saved.
    if (list.DecodeList(list.m_headers) == kDecoded)
        return Readable(list.EnsureEndMarker());
    const bool wasClosed = SplitAllData(list);
    if (list.DecodeList(list.m_headers) == kDecoded)
        return Readable(wasClosed);
    // The raw bytes could be shown but neither split can, so saving would make the file worse.
    return {"画像修復に失敗しました。現在の修復ﾌﾟﾛｸﾞﾗﾑでは逆に表示できなくなりました。"};
}

Finding JudgeUnreadable(CJpegHeaderList& list)
{
    if (list.DecodeList(list.m_headers) == kDecoded)
        return Rescued(list.LastSplitFlag());
    const bool wasClosed = SplitAllData(list);
    // A missing end marker takes precedence over what the split noted, so that the user is told
    // the file is cut and the picture incomplete.
    if (list.DecodeList(list.m_headers) == kDecoded)
        return Rescued(wasClosed ? list.LastSplitFlag() : SplitFlag::EndMarkerSupplied);

    // This is asked only after both decodes have failed, to give a more specific reason than the
    // general message.
    if (CFileSearch::LacksStuffedFF(list.m_rawData))
        return {texts::kDisguisedJpeg};
    return {"検査したﾌｧｲﾙの修復に失敗しました。この画像ﾌｧｲﾙは表示できません。ﾌｧｲﾙが完全に不正なようです。\r"};
}

Finding Inspect(CJpegHeaderList& list, const IDocumentHost& host)
{
    const CCursorScope waiting;
    if (!list.SplitData())
        return {"解析に失敗しました。"};
    return Decodes(list.m_rawData, host) ? JudgeReadable(list) : JudgeUnreadable(list);
}

void SaveAndOpen(const CJpegHeaders& headers, IDocumentHost& host)
{
    const std::optional<Path> path = ChooseJpegToSave();
    // The document changes only when the file has been saved. The result of opening is not needed,
    // as the host reports a refusal itself.
    if (path && CheckSaved(CJpegHeaderList::WriteToFile(headers, *path), *path))
        host.OnOpenDocument(*path);
}

} // namespace

void RunInspection(IDocumentHost& host, CJpegHeaderList& headerList, QWidget* parent)
{
    CDlgNotOpen dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Reading appends to the raw data, so anything left there would end up in front of the first
    // file. A cancelled dialog returns before this and leaves the list untouched.
    headerList.FreeData();
    if (ReadFiles(headerList.m_rawData, dialog.DamagedFile(), dialog.SecondHalf())) {
        const Finding finding = Inspect(headerList, host);
        ShowMessage(finding.message);
        if (finding.canBeSaved && Confirm(texts::kAskSaveAndOpen))
            SaveAndOpen(headerList.m_headers, host);
    }
    headerList.FreeData();
    // The headers are needed until SaveAndOpen has written them, so they are cleared last, on
    // success and failure alike.
    CJpegHeaderList::ClearList(headerList.m_headers);
}
