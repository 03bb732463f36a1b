#include "dialogs/DlgArxBegin.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

CDlgArxBegin::CDlgArxBegin(CRepairEngine& first, CRepairEngine& second, QWidget* parent)
    : CAttackDialog(first, {0, UINT8_MAX, 2'000'000'000}, 0, parent),
      m_first(first),
      m_second(second),
      m_referencePath(StatusLine(true)),
      m_selectButton(Button("選択", this, [this] { OnSelectReference(); }))
{
    setWindowTitle("ARX専用 - 全自動複数ﾊﾞｲﾄ推定ｱﾀｯｸ");
    m_parameters.searchSpace = 1;
    QSlider* space = Slider(1, 20, m_parameters.searchSpace, 2);
    connect(space, &QSlider::valueChanged, this, [this](int value) { m_parameters.searchSpace = value; });
    auto* useReference = new QCheckBox("外部入力ｼｿｰﾗｽJPEGﾃﾞｰﾀを使う");
    connect(useReference, &QCheckBox::toggled, this, [this](bool checked) { OnUseReference(checked); });

    Arrange(
        "3.推定するﾃﾞｰﾀ範囲を左のﾘｽﾄをｸﾘｯｸするか、手動で指定して下さい。",
        Column({Group("検索空間（通常は10程度まで）", Row({space, Label("→可能性大"), MirrorOf(*space)})),
                useReference, Paragraph("同じｶﾒﾗで続けて撮影した、よく似た正常な画像を選択して下さい。", 24),
                Row({m_referencePath, m_selectButton})}));
    OnUseReference(false);
}

void CDlgArxBegin::OnUseReference(bool use)
{
    m_parameters.useReference = use;
    m_referencePath->setEnabled(use);
    m_selectButton->setEnabled(use);
    const int referenceLength =
        m_first.m_referenceFile ? static_cast<int>(m_first.m_referenceFile->size()) : 0;
    SetFileSize(use ? referenceLength : m_first.DataLength());
}

void CDlgArxBegin::OnSelectReference()
{
    const std::optional<Path> path = ChooseFileToOpen("外部入力ｼｿｰﾗｽJPEGﾃﾞｰﾀの選択", texts::kJpegFilter);
    if (!path)
        return;
    const CCursorScope wait;
    platform::FileContents contents = platform::ReadFile(*path);
    if (!CheckRead(contents, *path, texts::kCannotOpenFirstFile))
        return;
    if (contents.bytes.empty())
        return ShowMessage("指定されたﾌｧｲﾙは長さがｾﾞﾛです。");

    m_first.FreeReferenceData();
    m_second.FreeReferenceData();
    m_first.m_referenceFile = m_second.m_referenceFile =
        std::make_shared<const Bytes>(std::move(contents.bytes));
    m_referencePath->setText(platform::PathText(*path));
    OnUseReference(true);
}

void CDlgArxBegin::OnOK()
{
    if (m_parameters.useReference && m_referencePath->text().isEmpty())
        return RefuseField(*m_referencePath, "ｼｿｰﾗｽとするJPEG画像が選択されていません。");
    if (TakeRange())
        QDialog::accept();
}
