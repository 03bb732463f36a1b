#include "app/ArdelinDoc.h"

#include "dialogs/Prompts.h"
#include "platform/Folders.h"
#include "toolkit/Kesodraw.h"
#include "toolkit/Settings.h"

namespace {

namespace fs = std::filesystem;

/// A copy that finds the shared work folder held by another works in a folder of its own inside it, named
/// this and six characters.
constexpr std::string_view kOwnFolderPrefix = "work_";
constexpr std::size_t kOwnFolderNameLength = kOwnFolderPrefix.size() + 6;
/// A made folder is lost only to the sweep of a copy that ends in the same instant, so a few tries suffice.
constexpr int kOwnFolderTries = 20;

bool IsOwnFolderName(const Path& folder)
{
    const std::string name = folder.filename().string();
    return name.size() == kOwnFolderNameLength && name.starts_with(kOwnFolderPrefix);
}

/// The mark is read-only, so it stays while the candidates beside it are deleted, and the folder with it;
/// both go once nothing else is left.
void RemoveWorkFolder(const platform::CFolderLock& folder, const Path& path, bool deleteCandidates)
{
    if (deleteCandidates)
        folder.DeleteWritableFiles();
    if (folder.Names() == std::vector<Path>{CArdelinDoc::kOwnFolderMark}) {
        folder.RemoveFile(CArdelinDoc::kOwnFolderMark);
        folder.RemoveFolder(path);
    }
}

/// The folders of copies that ended without their exit, a crash or a kill, are held by nobody. A folder is
/// held before it is touched, so that one that a running copy holds is left alone, and the mark, which a
/// copy adds once it holds its folder, tells them from the user's folders and from one only just made.
void SweepLeftFolders(const platform::CFolderLock& shared, const Path& sharedPath)
{
    for (const Path& name : shared.Names()) {
        if (!IsOwnFolderName(name))
            continue;
        const platform::CFolderLock left(shared, name);
        if (left.KeepsOthersOut() && left.HasFile(CArdelinDoc::kOwnFolderMark))
            RemoveWorkFolder(left, sharedPath / name, true);
    }
}

} // namespace

CArdelinDoc::CArdelinDoc()
    : m_strTipsPath(CKesodraw::GetExeFolder() / "point.ini"),
      m_strKeepMarkerPath(CKesodraw::GetExeFolder() / "nok_code.pdt"),
      m_keepMarkers(CKesodraw::LoadKeyList(m_strKeepMarkerPath))
{
    m_nCodec = ChooseCodec();
    m_fileSearch.m_codec = m_headerList.m_codec = m_engine1.m_codec = m_engine2.m_codec = m_nCodec;
    m_headerList.LoadKeepMarkers(m_keepMarkers);
    ProvideWorkFolder();
}

CArdelinDoc::~CArdelinDoc()
{
    // Whether the program folder can still be written may have changed since the start.
    if (!m_workFolderLock.Holds(m_strTempFolder))
        return;
    const bool deleteCandidates = settings::kDeleteCandidatesAtExit.Read();
    if (IsOwnFolderName(m_strTempFolder)) {
        RemoveWorkFolder(m_workFolderLock, m_strTempFolder, deleteCandidates);
    } else if (deleteCandidates) {
        m_workFolderLock.DeleteWritableFiles();
        SweepLeftFolders(m_workFolderLock, m_strTempFolder);
    }
}

void CArdelinDoc::ProvideWorkFolder()
{
    if (m_workFolderLock.Holds(m_strTempFolder))
        return;
    const Path shared = platform::WritableFolder() / "temp";
    CKesodraw::CreateFolderPath(shared);
    m_strTempFolder = shared;
    m_workFolderMade = {};
    // Where the file system refuses locks, this too is held, and copies share it.
    m_workFolderLock = platform::CFolderLock(shared);
    if (m_workFolderLock.Holds(shared))
        return;
    for (int attempt = 0; attempt < kOwnFolderTries; ++attempt) {
        Path own;
        m_workFolderMade = platform::MakeUniqueFolder(shared, kOwnFolderPrefix, own);
        if (!m_workFolderMade)
            break;
        m_workFolderLock = platform::CFolderLock(own);
        if (m_workFolderLock.Holds(own) && m_workFolderLock.AddReadOnlyFile(kOwnFolderMark)) {
            m_strTempFolder = own;
            return;
        }
        m_workFolderLock = {};
        std::error_code ignored;
        fs::remove(own, ignored);
    }
    // A folder that nobody holds is another copy's, or one that it would sweep away. A name that no folder
    // has makes every candidate fail instead, with the reason why none could be made.
    m_strTempFolder = shared / (std::string(kOwnFolderPrefix) + "XXXXXX");
}

Codec CArdelinDoc::ChooseCodec() const
{
    if (static_cast<Codec>(settings::kCodec.Read()) == Codec::BuiltIn)
        return Codec::BuiltIn;
    const int formats = m_engine1.m_imageFunc.PluginHost().GetFormatCount();
    if (formats < 1) {
        ShowMessage("susie動作ﾓｰﾄﾞですが、ｺｰﾃﾞｯｸがひとつも見あたらないので正常に動作しません。"
                    "実行ﾌｧｲﾙと同じ場所にsusieﾌﾟﾗｸﾞｲﾝを設置してください。");
        ShowMessage("Intel JPEGﾓｰﾄﾞで起動します");
        return Codec::BuiltIn;
    }
    if (formats > 1) {
        ShowMessage("susieﾌﾟﾗｸﾞｲﾝが2つ以上発見されました。"
                    "上級者以外は修復したいﾌｧｲﾙの種類のみのｺｰﾃﾞｯｸをお使い下さい");
    }
    return Codec::PlugIns;
}

void CArdelinDoc::Attach(IDocumentFrame& frame, std::vector<IDocumentView*> views)
{
    m_frame = &frame;
    m_views = std::move(views);
}

void CArdelinDoc::NotifyViews(ViewCommandCode code)
{
    for (IDocumentView* view : m_views)
        view->OnViewCommand(code);
}

void CArdelinDoc::NotifyBinaryView(BinaryReset code)
{
    for (IDocumentView* view : m_views)
        view->OnDataChanged(code);
}

void CArdelinDoc::SetStatusText(StatusPane pane, const QString& text)
{
    m_frame->SetStatusText(pane, text);
}

std::optional<Path> CArdelinDoc::CandidatePath(int index) const
{
    if (index < 0 || index >= std::ssize(m_engine1.m_candidates))
        return std::nullopt;
    return m_engine1.m_candidates[index];
}

std::optional<Bytes> CArdelinDoc::ReadCandidate(const Path& candidate) const
{
    if (candidate.parent_path() != m_strTempFolder || !m_workFolderLock.Holds(m_strTempFolder))
        return std::nullopt;
    platform::FileContents contents = platform::ReadFile(candidate);
    return contents ? std::optional(std::move(contents.bytes)) : std::nullopt;
}
