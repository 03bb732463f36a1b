/*
 * Runs the joining of fragments from one window. Starting copies the choices out of the controls,
 * asks for a folder, hands the opened file to the search object and starts its thread. Progress
 * comes back through OnFragmentStatus, which updates the text lines and the preview and takes over
 * the best result at the end. That result can then be saved and opened in the main window.
 */
#include "dialogs/DlgWaitDan.h"

#include "dialogs/Controls.h"
#include "dialogs/FittedPreview.h"
#include "dialogs/Prompts.h"
#include "dialogs/SearchResultModel.h"
#include "toolkit/Kesodraw.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr QSize kPreviewSize(370, 314);
constexpr int kNoteCharacters = 22;
constexpr int kStatusCharacters = 38;

constexpr char kAdvice[] =
    "【重要】\n1つでもﾃﾞｰﾀを除外して検索数を減らしてください。総当たりを行うため、分断数は15個程度が現実的な上限です。多くのﾃﾞｰﾀ分断は、前半後半に分割された、分割数2です。";
constexpr char kCaution[] =
    "つまり、通常の分断化では探索分割数が2～3程度で修復されます。\n\n不整合ﾃﾞｰﾀを復旧する、たいへんｲﾚｷﾞｭﾗｰな機能です。別のﾌﾟﾛｸﾞﾗﾑでは違う画像が表示されるような画像が生成される可能性もあります。";

QLineEdit* NamedStatusLine(const QString& objectName)
{
    QLineEdit* line = StatusLine();
    line->setObjectName(objectName);
    FitToDigits(*line, kStatusCharacters);
    return line;
}

} // namespace

CDlgWaitDan::CDlgWaitDan(IDocumentHost& host, CFileSearch& search, QWidget* parent)
    : CSearchWindow("断片化ﾌｧｲﾙの自動結合", CExtensionChooser::Rows::Three, host, search, parent),
      m_preview(new CFittedPreview(kPreviewSize)),
      m_partsText(NamedStatusLine("parts")),
      m_bestText(NamedStatusLine("best")),
      m_orderText(NamedStatusLine("order")),
      m_skipWithoutMarkers(StoredCheckBox("FFD8 FFD9 FF00が含まれないﾃﾞｰﾀは検索対象にしない",
                                          settings::kSkipFragmentsWithoutMarkers)),
      m_saveEveryCandidate(StoredCheckBox("候補の経過画像を全て保存", settings::kSaveEveryJoinCandidate)),
      m_detailedLog(new QCheckBox("詳細ﾛｸﾞも保存(ｴﾗｰ用。遅くなります)")),
      m_closeButton(CloseButton())
{
    m_closeButton->setToolTip(texts::kStopWhenSatisfied);
    LayOut();
    // Gives m_filter and m_options their values at once, because the destructor stores them even
    // if no search was ever started.
    TakeChoices();
}

CDlgWaitDan::~CDlgWaitDan()
{
    CExtensionChooser::Store(m_filter);
    // These are the choices taken by TakeChoices, not the present state of the boxes: a box
    // changed after the last start is not stored. The choice of a detailed log is not stored at
    // all.
    settings::kSkipFragmentsWithoutMarkers.Write(m_options.skipWithoutMarkers);
    settings::kSaveEveryJoinCandidate.Write(m_options.saveEveryCandidate);
    StoreRect(settings::kJoinWindowRect);
}

void CDlgWaitDan::LayOut()
{
    QLayout* notes = Column(
        {m_extensions, Paragraph(kAdvice, kNoteCharacters), Paragraph(kCaution, kNoteCharacters), Stretch{}});
    QLayout* status = Column({m_partsText, m_bestText, m_orderText});
    QLayout* options = Column({m_skipWithoutMarkers, m_saveEveryCandidate, m_detailedLog});
    QLayout* buttons = Row({StartButton(), Button("停止", this, [this] { OnStop(); }),
                            Button("ﾒｲﾝ画像で開く", this, [this] { OnOpenResult(); }), m_closeButton});
    setLayout(Column({Row({Column({m_preview, Stretch{}}), notes}), Row({status, Stretch{}, options}),
                      Row({ProductBadge(texts::kProductLine), Stretch{}, buttons})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgWaitDan::TakeChoices()
{
    m_filter = m_extensions->Filter();
    m_options = {m_skipWithoutMarkers->isChecked(), m_saveEveryCandidate->isChecked(),
                 m_detailedLog->isChecked()};
}

void CDlgWaitDan::EnableCloseButton(bool enable)
{
    m_closeButton->setEnabled(enable);
}

void CDlgWaitDan::OnCancel()
{
    // Hiding keeps the object and its result, so the window can be shown again. While its own
    // search runs it stays in view.
    if (!RefuseWhileOwnSearchRuns())
        hide();
}

void CDlgWaitDan::OnStart()
{
    if (RefuseWhileAnySearchRuns())
        return;
    TakeChoices();
    // A file of exactly kMaxJoinedSize is still accepted. The test comes before the folder is
    // asked for, to spare the user a useless choice.
    if (m_host.Data().size() > CFileSearch::kMaxJoinedSize)
        ShowMessage("開いているﾌｧｲﾙが大きすぎるため、結合できません。");
    else if (BrowseFolder("断片化ﾌｧｲﾙを置いたﾌｫﾙﾀﾞを選択して下さい"))
        StartJoinThread();
}

// Prepares the search object before its thread starts: first the head of the picture, then the
// options.
void CDlgWaitDan::StartJoinThread()
{
    if (!m_search.SetHead(m_host.Data(), m_host.OpenedPath())) {
        ShowMessage(texts::kCannotStartThread);
        return;
    }
    m_search.m_joinOptions = m_options;
    if (!StartThread(&CFileSearch::ContinuationThread))
        return;
    // Reached only when the thread has started, so a failed start leaves the earlier result and
    // its display in place.
    m_result.reset();
    m_preview->Clear();
    for (QLineEdit* line : {m_partsText, m_bestText, m_orderText})
        line->clear();
}

void CDlgWaitDan::OnFragmentStatus(FragmentStatus status, const QString& orderName, int value)
{
    switch (status) {
    case FragmentStatus::Ended:
        // Moves the result into this window, where OnOpenResult finds it. It is unset if the
        // search found nothing.
        m_result = m_search.TakeBest();
        // Keeps the last part count: "探索分割数 = 3個" becomes "探索終了 - 探索分割数 = 3個".
        m_partsText->setText("探索終了 - " + m_partsText->text());
        break;
    case FragmentStatus::NewBest:
        UpdatePreview();
        m_bestText->setText("最小破損率 = " + CSearchResultModel::RatioText(value));
        break;
    case FragmentStatus::PartCount:
        m_partsText->setText("探索分割数 = " + CKesodraw::IntToStr(value) + "個");
        break;
    case FragmentStatus::NewOrder:
        m_orderText->setText("動作状況(ﾌｧｲﾙの合成順序) " + orderName);
        break;
    }
}

void CDlgWaitDan::UpdatePreview()
{
    // Without a best candidate the preview stays as it is.
    if (const std::optional<JoinCandidate>& best = m_search.Best())
        m_preview->ShowJpeg(best->bytes, m_host);
}

void CDlgWaitDan::OnOpenResult()
{
    // The result is handed over only when the search ends, and opening it replaces the document in
    // the main window, so neither a search nor a repair may be running.
    if (RefuseWhileOwnSearchRuns() || RefuseWhileRepairing())
        return;
    if (!m_result) {
        ShowMessage("保存できる結合結果がありません。");
        return;
    }
    if (!Confirm("結果のﾌｧｲﾙを保存してﾒｲﾝ画像で開きますか？"))
        return;
    // Nothing is opened when no path comes back from saving.
    if (const std::optional<Path> path = SaveJpegAs(m_result->bytes))
        m_host.OnOpenDocument(*path);
}
