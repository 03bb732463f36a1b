#include "dialogs/AttackDialog.h"

#include "dialogs/Controls.h"
#include "dialogs/Look.h"
#include "dialogs/NumberEdit.h"
#include "dialogs/Prompts.h"
#include "toolkit/Kesodraw.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kUsualFillers[] = {0x00, 0xFF, 0x0F, 0xF0};
constexpr int kPositionColumnWidth = 100;
constexpr int kSizeColumnWidth = 120;

/// The runs of `filler` that are too long for picture data and begin after another byte beyond `lowerEnd`.
std::vector<ByteRange> FindFillerRuns(ByteSpan data, std::size_t lowerEnd, int filler)
{
    const std::size_t leastLength = filler == 0x00 || filler == 0xFF ? 3 : 7;
    std::vector<ByteRange> runs;
    for (std::size_t begin = lowerEnd + 1, end = begin; begin < data.size(); begin = ++end) {
        while (end < data.size() && data[end] == filler)
            ++end;
        if (end - begin >= leastLength && begin > lowerEnd + 1)
            runs.push_back({begin, end});
    }
    return runs;
}

} // namespace

CAttackDialog::CAttackDialog(const CRepairEngine& engine, const Limits& limits, int size, QWidget* parent)
    : QDialog(parent),
      m_parameters(engine.m_parameters),
      m_engine(engine),
      m_fileSize(engine.DataLength()),
      m_fillerEdit(new CNumberEdit(0, limits.leastValue, limits.largestFiller)),
      m_startEdit(new CNumberEdit(0, limits.leastValue, limits.largestPosition)),
      m_sizeEdit(new CNumberEdit(size, limits.leastValue, limits.largestPosition)),
      m_fileSizeDisplay(NumberDisplay(m_fileSize)),
      m_runList(new QTreeWidget)
{
    m_fillerEdit->setObjectName("filler");
    m_startEdit->setObjectName("start");
    m_sizeEdit->setObjectName("size");

    m_runList->setHeaderLabels({"ﾃﾞｰﾀ位置", "ﾃﾞｰﾀ欠損ｻｲｽﾞ"});
    m_runList->setRootIsDecorated(false);
    m_runList->setUniformRowHeights(true);
    m_runList->setColumnWidth(0, std::max(kPositionColumnWidth, m_fileSizeDisplay->minimumWidth()));
    m_runList->setColumnWidth(1, kSizeColumnWidth);
    connect(m_runList, &QTreeWidget::itemSelectionChanged, this, [this] { OnRunSelected(); });
    ListFillerRuns(0x00);
}

void CAttackDialog::Arrange(const QString& instruction, QLayout* details)
{
    QLayout* left = Column({MakeFillerGroup(), Label("2.破損と思われるﾃﾞｰﾀ位置"), m_runList});
    QLayout* right =
        Column({Paragraph(instruction, 24), Row({m_startEdit, Label("ﾊﾞｲﾄから、"), Stretch{}}),
                Row({m_sizeEdit, Label("ﾊﾞｲﾄのｻｲｽﾞ"), Stretch{}}),
                Row({Label(texts::kFileSizeLimit), m_fileSizeDisplay, Stretch{}}), details, Stretch{}});
    setLayout(Column({Row({left, right}), OkCancelButtons(*this)}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* CAttackDialog::MakeFillerGroup()
{
    auto* choice = new QComboBox;
    for (const int filler : kUsualFillers)
        choice->addItem(QString::asprintf("%02X", filler).repeated(3) + "・・・");
    connect(choice, &QComboBox::activated, this, &CAttackDialog::OnFillerSelected);
    FitToDigits(*m_fillerEdit, 3);
    QPushButton* update = Button("更新", this, [this] { OnUpdateList(); });
    return Group("1.連続ｴﾗｰとするﾃﾞｰﾀ",
                 Column({choice, Row({m_fillerEdit, Label("10進数で記載"), Stretch{}, update})}));
}

void CAttackDialog::SetFileSize(int size)
{
    m_fileSize = size;
    m_fileSizeDisplay->setText(CKesodraw::IntToStr(size));
}

bool CAttackDialog::TakeRange()
{
    const std::optional<int> start = m_startEdit->Take();
    const std::optional<int> size = start ? m_sizeEdit->Take() : std::nullopt;
    if (!start || !size)
        return false;
    if (std::int64_t{*start} + std::max(*size, 0) > std::min(m_fileSize, m_engine.DataLength())) {
        RefuseField(*m_sizeEdit, texts::kBeyondFile);
    } else if (*start < 0) {
        RefuseField(*m_startEdit, texts::kBadStart);
    } else if (*size < 1) {
        RefuseField(*m_sizeEdit, "破損ｻｲｽﾞが指定されていません。");
    } else {
        m_parameters.rangeStart = *start;
        m_parameters.byteCount = *size;
        return true;
    }
    return false;
}

void CAttackDialog::OnFillerSelected(int index)
{
    m_fillerEdit->SetValue(kUsualFillers[index]);
}

void CAttackDialog::OnUpdateList()
{
    if (const std::optional<int> filler = m_fillerEdit->Take()) {
        m_runList->clear();
        ListFillerRuns(*filler);
    }
}

void CAttackDialog::ListFillerRuns(int filler)
{
    const QIcon icon = LoadIcon("status-damaged");
    QList<QTreeWidgetItem*> rows;
    for (const ByteRange run : FindFillerRuns(m_engine.Untouched(), m_engine.m_exifSegmentLength, filler)) {
        rows.append(new QTreeWidgetItem({QString::number(run.begin), QString::number(run.end - run.begin)}));
        rows.last()->setIcon(0, icon);
    }
    m_runList->addTopLevelItems(rows);
}

void CAttackDialog::OnRunSelected()
{
    if (const QTreeWidgetItem* row = m_runList->selectedItems().value(0)) {
        m_startEdit->setText(row->text(0));
        m_sizeEdit->setText(row->text(1));
    }
}
