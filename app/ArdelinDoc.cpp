#include "app/ArdelinDoc.h"

#include "dialogs/Prompts.h"
#include "platform/Folders.h"
#include "toolkit/Kesodraw.h"
#include "toolkit/Settings.h"

CArdelinDoc::CArdelinDoc()
    : m_strTempFolder(platform::WritableFolder() / "temp"),
      m_strTipsPath(CKesodraw::GetExeFolder() / "point.ini"),
      m_strKeepMarkerPath(CKesodraw::GetExeFolder() / "nok_code.pdt"),
      m_keepMarkers(CKesodraw::LoadKeyList(m_strKeepMarkerPath))
{
    m_nCodec = ChooseCodec();
    m_fileSearch.m_codec = m_headerList.m_codec = m_engine1.m_codec = m_engine2.m_codec = m_nCodec;
    m_headerList.LoadKeepMarkers(m_keepMarkers);
    CKesodraw::CreateFolderPath(m_strTempFolder);
}

CArdelinDoc::~CArdelinDoc()
{
    if (settings::kDeleteCandidatesAtExit.Read())
        CKesodraw::DeleteFilesInFolder(m_strTempFolder);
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
