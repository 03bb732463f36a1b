#include "dialogs/SearchListWindow.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

constexpr int kLastStoppablePercent = 80;

QWidget* WithToolTip(QWidget* control, const QString& toolTip)
{
    control->setToolTip(toolTip);
    return control;
}

} // namespace

CSearchListWindow::CSearchListWindow(const Kind& kind, IDocumentHost& host, CFileSearch& search,
                                     QWidget* parent)
    : CSearchWindow(kind.title, kind.extensionRows, host, search, parent),
      m_kind(kind),
      m_results(kind.hits),
      m_list(m_results)
{
    setAttribute(Qt::WA_AlwaysShowToolTips);
    m_list.setToolTip("破損％が大きいほど画像破損の確率が高いです");
    connect(&m_list, &QTableView::doubleClicked, this, [this] { ShowSelectedImage(); });
    connect(m_list.horizontalHeader(), &QHeaderView::sectionClicked, this, &CSearchListWindow::OnColumnClick);
}

CSearchListWindow::~CSearchListWindow()
{
    for (const Choice& choice : m_choices)
        choice.stored.Write(choice.box->isChecked());
    CExtensionChooser::Store(m_extensions->Filter());
    StoreRect(m_kind.storedRect);
}

QCheckBox* CSearchListWindow::AddChoice(const QString& text, const QString& toolTip,
                                        const settings::Flag& stored)
{
    QCheckBox* box = StoredCheckBox(text, stored);
    box->setToolTip(toolTip);
    m_choices.push_back({box, stored});
    return box;
}

QLayout* CSearchListWindow::CommandButtons()
{
    QPushButton* show = Button("画像を表示", this, [this] { ShowSelectedImage(); });
    QPushButton* clear = Button("ﾘｽﾄ消去", this, [this] { ClearList(); });
    QPushButton* recycle = Button("ｺﾞﾐ箱に移動", this, [this] { OnRecycle(); });
    return Row({WithToolTip(StartButton(), "指定ﾌｫﾙﾀﾞの画像を検索します"),
                WithToolTip(show, "選択された画像をﾒｲﾝｳｨﾝﾄﾞｩに表示します。一枚のみ表示します。"),
                WithToolTip(clear, "ﾘｽﾄを空にします"), WithToolTip(recycle, "ﾌｧｲﾙを削除します"),
                WithToolTip(CloseButton(), "このｳｨﾝﾄﾞｩを閉じます")});
}

void CSearchListWindow::LayOut(QLayout* controls)
{
    QVBoxLayout* column = Column({controls});
    column->addWidget(&m_list, 1);
    setLayout(column);
    resize(sizeHint());
}

void CSearchListWindow::OnCancel()
{
    StoreRect(m_kind.storedRect);
    hide();
}

void CSearchListWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && focusWidget() == &m_list)
        OnRecycle();
    else
        CSearchWindow::keyPressEvent(event);
}

void CSearchListWindow::OnStart()
{
    if (RefuseWhileAnySearchRuns())
        return;
    if (std::none_of(m_choices.begin(), m_choices.end(),
                     [](const Choice& choice) { return choice.box->isChecked(); })) {
        ShowMessage("検索条件の表示ﾃﾞｰﾀが指定されておりません。");
        return;
    }
    if (!CheckChoices() || !BrowseFolder("破損JPEG画像を検索するﾌｫﾙﾀﾞを選択して下さい"))
        return;
    ClearList();
    StartSearchThread();
}

void CSearchListWindow::StartSearchThread()
{
    TakeChoices();
    if (!StartThread(m_kind.procedure))
        return;
    m_progress = std::make_unique<CDlgWaitFind>([this] { OnSearchCancel(); });
    m_progress->EnableStopButton(true);
    m_progress->SetPathText("ﾃﾞｨｽｸ探索中");
    m_progress->Present();
}

void CSearchListWindow::OnSearchAdd(const CFileJpeg& record)
{
    if (IsListed(record))
        m_newRecords.push_back(record);
}

void CSearchListWindow::OnSearchProgress(int percent, const Path& path)
{
    if (!m_progress)
        return;
    if (percent > kLastStoppablePercent)
        m_progress->EnableStopButton(false);
    ShowNewRecords();
    m_progress->SetPercent(percent);
    m_progress->SetPathText(platform::PathText(path));
}

void CSearchListWindow::OnSearchDone()
{
    m_progress.reset();
    ShowNewRecords();
}

void CSearchListWindow::ShowNewRecords()
{
    const CCursorScope wait;
    m_results.Append(std::exchange(m_newRecords, {}));
}

void CSearchListWindow::ShowSelectedImage()
{
    if (RefuseWhileRepairing())
        return;
    const std::vector<int> rows = m_list.SelectedRows();
    if (rows.empty()) {
        ShowMessage("ﾌｧｲﾙが選択されていません。");
        return;
    }
    // A copy, because rows go on arriving while the document shows a message.
    const Path path = m_results.RecordAt(rows.front()).path;
    m_host.OnOpenDocument(path);
}

void CSearchListWindow::ClearList()
{
    if (RefuseWhileAnySearchRuns())
        return;
    m_results.Clear();
    m_search.DeleteResults();
}

void CSearchListWindow::OnRecycle()
{
    const std::vector<int> selected = m_list.SelectedRows();
    const std::vector<int> moved = MoveToTrash(selected);
    std::for_each(moved.rbegin(), moved.rend(), [this](int row) { m_results.Remove(row); });
    if (moved.size() < selected.size())
        ShowMessage("ｺﾞﾐ箱移動に失敗...?");
}

/// Returns the rows whose files were moved.
std::vector<int> CSearchListWindow::MoveToTrash(const std::vector<int>& rows)
{
    const CCursorScope wait;
    setWindowTitle("ファイル削除中...");
    std::vector<int> moved;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(moved),
                 [this](int row) { return platform::MoveToTrash(m_results.RecordAt(row).path); });
    setWindowTitle(m_kind.title);
    return moved;
}

void CSearchListWindow::OnColumnClick(int column)
{
    const CCursorScope wait;
    const bool ascending = m_sortedDescending.erase(column) > 0;
    if (!ascending)
        m_sortedDescending.insert(column);
    m_results.Sort([&](const CFileJpeg& first, const CFileJpeg& second) {
        return (ascending ? CompareAscending(column, first, second)
                          : CompareDescending(column, first, second)) < 0;
    });
}

int CSearchListWindow::CompareAscending(int column, const CFileJpeg& first, const CFileJpeg& second) const
{
    if (column >= 0 && column < m_results.columnCount())
        return CSearchResultModel::Compare(column, first, second);
    ShowMessage("想定されてない場所");
    return 0;
}

int CSearchListWindow::CompareDescending(int column, const CFileJpeg& first, const CFileJpeg& second) const
{
    return -CompareAscending(column, first, second);
}
