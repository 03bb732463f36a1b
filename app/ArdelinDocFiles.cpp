/*
 * Opens, appends and saves files for the document. Opening and appending both read through
 * ReadOrReport and end in ReplaceData, which hands the new bytes to the engines and then notifies
 * the views. Nothing of the document is changed until the input has been read and accepted, so a
 * refusal leaves the opened file as it was. Two names are kept: m_strFilePath for the opened file,
 * and m_pathName for the document's current name.
 */
#include "app/ArdelinDoc.h"
#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"
#include "toolkit/Settings.h"

namespace {
constexpr char kEmptyFileMessage[] = "ﾌｧｲﾙｻｲｽﾞがｾﾞﾛです。";
}

bool CArdelinDoc::OnOpenDocument(const Path& path)
{
    return OpenFile(path, Candidates::Forget);
}

bool CArdelinDoc::OpenFile(const Path& path, Candidates candidates)
{
    if (RefuseWhileBusy())
        return false;
    std::optional<Bytes> data = ReadOrReport(path);
    if (!data)
        return false;
    if (settings::kOpenJpgOnly.Read() && !IsJpegFile(path)) {
        ShowMessage("このﾌｧｲﾙはJPEGﾌｧｲﾙではありません");
        return false;
    }
    if (data->empty()) {
        ShowMessage(kEmptyFileMessage);
        return false;
    }

    // The candidates of another photo would be shown, saved and compressed under this one's name.
    if (candidates == Candidates::Forget)
        ForgetCandidates();
    // From here on nothing is refused. The path, status and selection have to be set before
    // ReplaceData, whose notices make the views look at the document again.
    m_strFilePath = path;
    m_fileStatus = platform::GetFileStatus(path).value_or(platform::FileStatus());
    m_nSelStart = m_nSelEnd = 0;
    // The size has to be taken before the next line moves the bytes away.
    SetStatusText(StatusPane::FileSize, "ﾌｧｲﾙｻｲｽﾞ = " + QString::number(data->size()));
    ReplaceData(std::move(*data), path);
    return true;
}

bool CArdelinDoc::IsJpegFile(const Path& path)
{
    return CKesodraw::EndsWith(platform::PathText(path), "jpg") && CKesodraw::HasJpegSignature(path);
}

void CArdelinDoc::OnFileOpenBroken()
{
    if (const std::optional<Path> path = ChooseFileToOpen("破損JPEGﾌｧｲﾙの選択", texts::kJpegOrAnyFilter))
        OnOpenDocument(*path);
}

void CArdelinDoc::OnAppendFile()
{
    if (RefuseWhileBusy())
        return;
    const std::optional<Path> path = ChooseFileToOpen("追加で選択するﾌｧｲﾙの選択", texts::kAnyFileFilter);
    if (!path)
        return;
    // The limit shrinks by what is already loaded, so that both parts together stay within
    // kMaxFileSize.
    std::optional<Bytes> joined = ReadOrReport(*path, platform::kMaxFileSize - Data().size());
    if (!joined)
        return;
    // The opened bytes stay in front at their old offsets, so the selection remains valid and is
    // not reset as it is in OpenFile.
    joined->insert(joined->begin(), Data().begin(), Data().end());
    if (joined->empty())
        return ShowMessage(kEmptyFileMessage);
    // Appending b.jpg to a.jpg gives the name "a.jpg,b.jpg", while m_strFilePath keeps naming the
    // opened file.
    ReplaceData(std::move(*joined), m_pathName.native() + ',' + path->native());
}

void CArdelinDoc::OnSaveCandidateImage()
{
    // The bytes are read before the user is asked for a name, so a candidate that is gone is
    // reported at once.
    const std::optional<Path> candidate = CandidatePath(m_nCandidateIndex);
    const std::optional<Bytes> bytes = candidate ? ReadCandidate(*candidate) : std::nullopt;
    if (!bytes)
        return ShowMessage(kCandidateGoneMessage);
    const std::optional<Path> path = ChooseJpegToSave();
    if (path && CheckSaved(CKesodraw::WriteBufferToFile(*bytes, *path), *path))
        OpenFile(*path, Candidates::Keep);
}

void CArdelinDoc::OnFileSaveAs()
{
    if (m_pImage.isNull())
        return ShowMessage("表示できる画像がないため、保存できません。");
    // After an append the document's name is two paths in one, and names no file.
    const Path& proposal = platform::GetFileStatus(m_pathName) ? m_pathName : m_strFilePath;
    const std::optional<Path> path = platform::Prompter().ChooseFileToSave(
        {texts::kSaveAsTitle, "jpegﾌｧｲﾙ(*.jpg;*.jpeg)|*.jpg;*.jpeg|すべてのファイル (*.*)|*.*||", proposal});
    // Only the document's name follows the save; the data and m_strFilePath remain those of the
    // opened file.
    if (path && OnSaveDocument(*path))
        SetPathName(*path);
}

bool CArdelinDoc::OnSaveDocument(const Path& path)
{
    const CCursorScope wait;
    const std::optional<Bytes> jpeg =
        platform::EncodeJpeg(CImageFunc::ViewOf(m_pImage), {.quality = settings::kJpegQuality.Read()});
    // A picture that cannot be compressed becomes a failure like a write error, so CheckSaved
    // handles both.
    return CheckSaved(
        jpeg ? CKesodraw::WriteBufferToFile(*jpeg, path) : Outcome::Failure("画像を圧縮できません"), path);
}

void CArdelinDoc::ForgetCandidates()
{
    // Both lists and the index are cleared before the notice, so that CandidatePath finds nothing
    // when the view asks for index 0.
    for (CRepairEngine* engine : Engines())
        engine->ClearCandidates();
    m_nCandidateCount = 0;
    m_nCandidateIndex = 0;
    // With no candidate at the index, the view only says so in the status bar.
    NotifyViews(VC_SHOW_CANDIDATE);
}

bool CArdelinDoc::RefuseWhileBusy() const
{
    if (m_bBusy)
        ShowMessage("修復計算中です");
    return m_bBusy;
}

std::optional<Bytes> CArdelinDoc::ReadOrReport(const Path& path, std::size_t maxSize)
{
    const CCursorScope wait;
    platform::FileContents contents = platform::ReadFile(path, maxSize);
    if (contents)
        return std::move(contents.bytes);
    ReportFileError(contents.error == platform::ReadError::TooLarge
                        ? "2GB以上のﾃﾞｰﾀは読み込めません。"
                        : "指定ﾌｧｲﾙが開けません。使用中ではありませんか？",
                    path, contents.reason);
    return std::nullopt;
}

void CArdelinDoc::ReplaceData(Bytes data, const Path& pathName)
{
    // Both engines share this one buffer. It is const, so neither can change the bytes under the
    // other.
    const auto untouched = std::make_shared<const Bytes>(std::move(data));
    for (CRepairEngine* engine : Engines()) {
        engine->SetData(untouched);
        engine->ResetPoints();
    }
    // Emptying this disables the command that shows the best result until a run on the new data
    // finds one.
    m_pBestData = Bytes();
    SetPathName(pathName);
    // The picture comes last: when it does not decode, the other views are painted behind its message.
    NotifyBinaryView(BinaryReset::NewData);
    NotifyViews(VC_REFRESH_THUMBNAIL);
    NotifyViews(VC_DECODE_ORIGINAL);
}

void CArdelinDoc::SetPathName(const Path& pathName)
{
    m_pathName = pathName;
    m_frame->OnPathNameChanged(pathName);
}
