#include "app/ArdelinView.h"

#include "app/ArdelinDoc.h"
#include "dialogs/Controls.h"
#include "dialogs/DlgDanFind.h"
#include "dialogs/DlgDayRenzoku.h"
#include "dialogs/DlgFindJpeg.h"
#include "dialogs/DlgHello.h"
#include "dialogs/DlgInfo.h"
#include "dialogs/DlgSmall.h"
#include "dialogs/DlgWait.h"
#include "dialogs/DlgWaitArx.h"
#include "dialogs/DlgWaitDan.h"
#include "dialogs/FileDrops.h"
#include "dialogs/Prompts.h"
#include "platform/Text.h"

#include <QEvent>

#include <algorithm>

using platform::DecodeStatus;

namespace {

constexpr int kByteMapWidth = 180;
constexpr int kLeastByteMapRows = 11;

/// A byte as the byte map shows it.
std::uint8_t Inverted(std::uint8_t byte)
{
    return UINT8_MAX - byte;
}

QString ExplainFailure(DecodeStatus status, ByteSpan data)
{
    if (status == DecodeStatus::OutOfMemory)
        return "ﾒﾓﾘ確保に失敗。";
    if (status == DecodeStatus::EmptyPicture)
        return "ﾍｯﾀﾞから出力されるJPEGﾃﾞｰﾀｻｲｽﾞがｾﾞﾛです。";
    if (status == DecodeStatus::BadData) {
        return "表示できない画像ﾃﾞｰﾀ\r"
               "ﾃﾞｰﾀが不正です→JPEGならば、おそらくﾌｧｲﾙが途中で切れています。\r"
               "対策：「JPEG - 開けない画像を検査して可能ならば開く」を使うか、\r"
               "後半のﾃﾞｰﾀを見つけて「汎用 - ﾌｧｲﾙの追加読み込み」を行ってみて下さい。\r\r"
               "JPEG以外ではｺｰﾃﾞｯｸも必ず確認してください。";
    }
    if (CFileSearch::LacksStuffedFF(data))
        return texts::kDisguisedJpeg;
    return "表示できないJPEGﾌｧｲﾙ\r"
           "JPEGﾍｯﾀﾞが読み込めません→ﾌｧｲﾙの先頭にJPEGﾍｯﾀﾞﾃﾞｰﾀがありません。\r"
           "FF00が定期的にあるならば、JPEGﾃﾞｰﾀの断片と考えられます。\r"
           "ARX専用 - 残ﾃﾞｰﾀを見るためのｼｿｰﾗｽによる強制JPEG化操作をお試し下さい。";
}

} // namespace

CArdelinView::CArdelinView(CArdelinDoc& document, CCommands& commands)
    : m_document(document),
      m_commands(commands),
      m_pInfoDlg(std::make_unique<CDlgInfo>(this)),
      m_pThumbDlg(std::make_unique<CDlgSmall>(document, document.m_exifReader, this))
{
    AcceptFileDrops(*viewport(), [this](const std::vector<Path>& files) { OnDropFiles(files); });
    viewport()->setBackgroundRole(QPalette::Mid);
    BindCommands();
}

CArdelinView::~CArdelinView()
{
    StopWorkers();
    m_guiRelay.Close();
    m_pWorker1.Join();
    m_pWorker2.Join();
}

void CArdelinView::OnInitialUpdate()
{
    ShowCandidate(m_document.m_nCandidateIndex, Show::StatusOnly);
    // Shown beside a minimised frame, they would stand alone on the desktop.
    if (window()->isMinimized())
        window()->installEventFilter(this);
    else
        ShowToolWindows();
}

bool CArdelinView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowStateChange && !window()->isMinimized()) {
        window()->removeEventFilter(this);
        ShowToolWindows();
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void CArdelinView::ShowToolWindows()
{
    for (QWidget* window : std::initializer_list<QWidget*>{m_pInfoDlg.get(), m_pThumbDlg.get()}) {
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
    }
    if (!settings::kHideTips.Read())
        OnShowTips();
}

void CArdelinView::OnViewCommand(ViewCommandCode code)
{
    switch (code) {
    case VC_REFRESH_THUMBNAIL:
        m_document.m_engine1.m_exifSegmentLength = m_pThumbDlg->UpdateThumbnail();
        return;
    case VC_REDRAW:
        return Redraw();
    case VC_RELAYOUT:
        return Relayout();
    case VC_SHOW_CANDIDATE:
        return ShowCandidate(m_document.m_nCandidateIndex, Show::PictureAndStatus);
    case VC_RUN_DATA_ERROR_REPAIR:
        return StartRepairRun(RUN_DATA_ERROR_REPAIR);
    case VC_RUN_RANGE_ATTACK:
        return StartRepairRun(RUN_RANGE_ATTACK);
    case VC_RUN_DISPLAY_RESTORE:
        return StartRepairRun(RUN_DISPLAY_RESTORE);
    case VC_RUN_ESTIMATE_POSITION:
        return StartRepairRun(RUN_ESTIMATE_POSITION);
    case VC_RUN_MULTIBYTE_ESTIMATION:
        return StartRepairRun(RUN_MULTIBYTE_ESTIMATION);
    case VC_RUN_CONTINUOUS_EXHAUSTIVE:
        return StartRepairRun(RUN_CONTINUOUS_EXHAUSTIVE);
    case VC_TOOL_BROKEN_JPEG_SEARCH:
        return RunBrokenJpegSearch();
    case VC_TOOL_DATE_BATCH:
        return RunDateBatch();
    case VC_TOOL_IMAGE_DATA_SEARCH:
        return RunImageDataSearch();
    case VC_TOOL_CONTINUATION_JOIN:
        return RunContinuationJoin();
    case VC_DECODE_ORIGINAL:
        return ShowOpenedFile();
    case VC_SHOW_BEST:
        return ShowBest();
    case VC_SHOW_WORKING:
        return ShowDecoded(m_document.m_engine1.WorkingCopy());
    case VC_INSPECT_AND_OPEN:
        return InspectAndOpen();
    case VC_THESAURUS_FORCE_JPEG:
        return OpenForcedRendering();
    }
}

void CArdelinView::ShowOpenedFile()
{
    const CCursorScope wait;
    const ByteSpan data = m_document.Data();
    BuildByteMap(data);
    m_byteMapChange = {};
    CImageFunc::ReleaseIplImage(m_spareImage);
    IplImageHeader picture;
    const DecodeStatus status = m_document.ImageFunc().DecodeToIplStatus(data, picture, m_document.m_nCodec);
    const bool decoded = status == DecodeStatus::Decoded;

    m_document.m_pImage = decoded ? picture : IplImageHeader();
    m_candidatePicture.Reset(data,
                             m_document.m_nCodec == Codec::BuiltIn ? m_document.m_pImage : IplImageHeader());
    m_document.m_sizeImage = decoded ? picture.size() : CArdelinDoc::kNoPictureSize;
    m_document.m_bCandidateShown = false;
    m_document.m_bFitToWindow = true;
    Relayout();
    if (!decoded)
        ShowMessage(ExplainFailure(status, data));
}

void CArdelinView::ShowBest()
{
    const ByteSpan best = m_document.m_pBestData;
    const bool isOfTheData = best.size() == m_document.Data().size();
    const ByteRange changed =
        isOfTheData ? CCandidatePicture::DifferingBytes(m_document.Data(), best) : ByteRange();
    if (isOfTheData)
        UpdateByteMap(best, changed);
    else
        BuildByteMap(best);
    m_bestRows.reset();
    if (!ShowChangedRows(best, changed))
        ShowDecoded(best);
    // What is shown is what a save writes. During a run the list is the worker's, and its end sees to that.
    if (!m_document.m_bBusy && m_document.m_nCandidateCount > 0)
        SelectBestCandidate(Show::StatusOnly);
}

bool CArdelinView::ShowChangedRows(ByteSpan candidate, ByteRange changed)
{
    if (m_document.m_nCodec != Codec::BuiltIn)
        return false;
    IplImageHeader& picture = m_document.m_pImage;
    const QSize sizeBefore = picture.size();
    // At the picture's own size the display shares its pixels, which are now to be written in place.
    const bool isShared = m_pDisplayImage.size() == sizeBefore;
    if (isShared)
        m_pDisplayImage = IplImageHeader();
    m_bestRows = m_candidatePicture.Update(candidate, changed, picture);
    if (isShared)
        m_pDisplayImage = picture;
    if (!m_bestRows)
        return false;
    m_document.m_bCandidateShown = true;
    if (picture.size() == sizeBefore) {
        RenderRows(*m_bestRows);
    } else {
        m_document.m_sizeImage = picture.size();
        Relayout();
    }
    return true;
}

void CArdelinView::ShowDecoded(ByteSpan candidate)
{
    if (!m_document.ImageFunc().DecodeToIpl(candidate, m_spareImage, m_document.m_nCodec))
        return;
    m_candidatePicture.Forget();
    m_document.m_pImage.swap(m_spareImage);
    m_document.m_sizeImage = m_document.m_pImage.size();
    m_document.m_bCandidateShown = true;
    Relayout();
}

void CArdelinView::ShowCandidate(int index, Show what)
{
    const std::optional<Path> path = m_document.CandidatePath(index);
    m_document.SetStatusText(StatusPane::CandidatePath,
                             path ? platform::PathText(*path) : "修復候補ﾃﾞｰﾀﾍﾞｰｽに表示画像はありません");
    m_document.SetStatusText(
        StatusPane::CandidatePosition,
        QString("位置 = %1/%2").arg(path ? index + 1 : 0).arg(m_document.m_nCandidateCount));
    if (!path || what == Show::StatusOnly)
        return;

    std::optional<Bytes> candidate = m_document.ReadCandidate(*path);
    if (!candidate)
        return ShowMessage(CArdelinDoc::kCandidateGoneMessage);
    m_document.m_engine1.SetWorkingCopy(std::move(*candidate));
    m_document.NotifyViews(VC_SHOW_WORKING);
}

void CArdelinView::BuildByteMap(ByteSpan data)
{
    m_byteMapChange = {0, data.size()};
    IplImageHeader& map = m_document.m_pByteMap;
    CImageFunc::ReleaseIplImage(map);
    if (const int rows = static_cast<int>(data.size() / RowStride(kByteMapWidth)) - 1;
        rows >= kLeastByteMapRows)
        CImageFunc::CreateIplImage(map, kByteMapWidth, rows);
    // The rows of this width need no padding, so the picture's bytes are simply the data's, inverted.
    std::transform(data.begin(), data.begin() + map.sizeInBytes(), map.bits(), Inverted);
    m_document.NotifyBinaryView(BinaryReset::Redraw);
}

void CArdelinView::UpdateByteMap(ByteSpan data, ByteRange changed)
{
    IplImageHeader& map = m_document.m_pByteMap;
    const ByteRange rewritten = Hull(std::exchange(m_byteMapChange, changed), changed);
    const std::size_t end = std::min<std::size_t>(rewritten.end, map.sizeInBytes());
    if (rewritten.begin < end) {
        std::transform(data.begin() + rewritten.begin, data.begin() + end, map.bits() + rewritten.begin,
                       Inverted);
        m_document.NotifyBinaryView(BinaryReset::Redraw);
    }
}
