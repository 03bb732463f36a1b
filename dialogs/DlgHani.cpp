#include "dialogs/DlgHani.h"

#include "dialogs/Controls.h"
#include "dialogs/NumberEdit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

namespace {
constexpr int kLargestPosition = 9'999'999;
constexpr int kLargestScoreStep = 500;
} // namespace

CDlgHani::CDlgHani(const RunParameters& presets, int dataLength, QWidget* parent)
    : CRangeDialog(presets, dataLength, new CNumberEdit(presets.rangeStart, 0, kLargestPosition),
                   new CNumberEdit(presets.rangeEnd, 1, kLargestPosition), parent)
{
    m_parameters.saveEvery = false;
    auto* saveEvery = new QCheckBox("全ての表示可能ﾃﾞｰﾀをｾｰﾌﾞ");
    connect(saveEvery, &QCheckBox::toggled, this, [this](bool checked) { m_parameters.saveEvery = checked; });
    QSlider* step = Slider(1, kLargestScoreStep, presets.scoreStep);
    connect(step, &QSlider::valueChanged, this, [this](int value) { m_parameters.scoreStep = value; });

    Arrange(
        Group("ｵﾌﾟｼｮﾝ",
              Column({saveEvery, Label("（画質に関係なく、表示可能ﾃﾞｰﾀが\rﾒｲﾝ画面に候補として表示されます）"),
                      Label("ｽﾃｯﾌﾟ(標準10)値が小さいほど画質重視です)"), Row({step, MirrorOf(*step)})})));
}
