#include "dialogs/DlgArxAll.h"

#include "dialogs/Controls.h"
#include "dialogs/Prompts.h"
#include "engine/RepairRuns.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace {
constexpr int kProposedSize = 3;
constexpr int kProposedStep = 50;
} // namespace

CDlgArxAll::CDlgArxAll(const CRepairEngine& engine, QWidget* parent)
    : CAttackDialog(engine, {INT_MIN, INT_MAX, INT_MAX}, kProposedSize, parent)
{
    setWindowTitle("ARX専用 - 連続総当たりｱﾀｯｸ");
    m_parameters.valueStep = kProposedStep;
    QSlider* step = Slider(2, 200, kProposedStep, 2);
    connect(step, &QSlider::valueChanged, this, [this](int value) { m_parameters.valueStep = value; });

    Arrange("3.総当たりするﾃﾞｰﾀ範囲を左のﾘｽﾄをｸﾘｯｸするか、手動で指定して下さい",
            Column({Paragraph("検索ｽﾃｯﾌﾟ - 総当たりはｽﾃｯﾌﾟｾﾞﾛとなる[2]ですが、[50]以上を目安にお試し下さい。",
                              24),
                    Row({Label("回数多大"), step, Label("ﾄﾞﾗﾌﾄ"), MirrorOf(*step)}),
                    Paragraph("この機能では、現実的には10ﾊﾞｲﾄ程度までが計算できる範囲です。", 24)}));
}

void CDlgArxAll::OnOK()
{
    if (!TakeRange())
        return;
    m_parameters.rangeEnd = m_parameters.rangeStart;
    const double trials = ExhaustiveTrialCount(m_parameters.valueStep, m_parameters.byteCount);
    if (Confirm(trials <= INT_MAX
                    ? QString("検索回数は、%1回です。よろしいですか？").arg(static_cast<int>(trials))
                    : QString("検索回数が多すぎて進捗表示ができません。それでもよろしいですか？")))
        QDialog::accept();
}
