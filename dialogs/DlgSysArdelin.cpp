/*
 * Lays out three sliders, each in a titled group with a scale that names its two ends and a
 * reference value. The constructor takes the positions from the sheet's values, and Store writes
 * them back; moving a slider changes nothing in those values before that.
 */
#include "dialogs/DlgSysArdelin.h"

#include "dialogs/Controls.h"

#include <QGroupBox>
#include <QSlider>

namespace {
constexpr int kTickInterval = 5;
}

CDlgSysArdelin::CDlgSysArdelin(const SheetValues& values)
    : CSheetPage("全自動JPEG画像修復の設定"),
      m_jumpStep(SliderOf(settings::kJumpStep, values.jumpStep, kTickInterval)),
      m_attackBegin(SliderOf(settings::kAttackBegin, values.attackBegin, kTickInterval)),
      m_attackEnd(SliderOf(settings::kAttackEnd, values.attackEnd, kTickInterval))
{
    m_jumpStep->setToolTip("1は1倍速なので遅い（そのかわり正確）。32は32倍速で速い（そのかわり不正確）。");
    m_attackBegin->setToolTip("1はｷﾞﾘｷﾞﾘまで最終ｱﾀｯｸに入りません（だから修復が出来ないかもしれない）。"
                              "64はかなり遠くから計算します（そのかわり修復できる可能性が高い）");
    m_attackEnd->setToolTip("0に設定すると、修復すべき破損バイト位置に達する前に終了してしまうかもしれない。"
                            "64だと、ずいぶん後まで計算をします。");

    // The two attack sliders differ only in the title, so they share one builder. The jump slider
    // has its own scale, on which the slow end is the left one and not the right.
    const auto attackGroup = [](const QString& timing, QSlider& slider) {
        return Group(timing + "　（広範囲に検索したいときは修復重視にします）",
                     WithScale(slider, "ｽﾋﾟｰﾄﾞを重視\r（修復できない確率大）", "基準 = 16",
                               "修復重視\r（非常に遅い）"));
    };
    QLayout* jump = WithScale(*m_jumpStep, "精度重視\r（非常に遅い）", "基準 = 10",
                              "ｽﾋﾟｰﾄﾞを重視\r(ｼﾞｬﾝﾌﾟ失敗が多くなる)");
    setLayout(Column({Group("次候補ｼﾞｬﾝﾌﾟまでのﾃﾞｰﾀの収集量", jump),
                      attackGroup("最終ｱﾀｯｸ開始のﾀｲﾐﾝｸﾞ", *m_attackBegin),
                      attackGroup("最終ｱﾀｯｸ終了のﾀｲﾐﾝｸﾞ", *m_attackEnd), Stretch{}}));
}

void CDlgSysArdelin::Store(SheetValues& values) const
{
    values.jumpStep = m_jumpStep->value();
    values.attackBegin = m_attackBegin->value();
    values.attackEnd = m_attackEnd->value();
}
