#include "dialogs/DlgByteStart.h"

#include "dialogs/Controls.h"
#include "dialogs/NumberEdit.h"
#include "dialogs/Prompts.h"

#include <QDialogButtonBox>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int kLargestStart = 999'999'999;

int ProposeStart(QPoint point, QSize size, int dataLength)
{
    const double width = size.width();
    const double start = dataLength * (width * point.y() + point.x()) / (width * size.height());
    return static_cast<int>(std::clamp<double>(start, 0, dataLength - 1));
}

} // namespace

CDlgByteStart::CDlgByteStart(QPoint damagePoint, QSize pictureSize, int dataLength, QWidget* parent)
    : QDialog(parent),
      m_dataLength(dataLength),
      m_startByte(ProposeStart(damagePoint, pictureSize, dataLength)),
      m_startEdit(new CNumberEdit(m_startByte, 0, kLargestStart))
{
    setWindowTitle("初期検索位置");
    m_startEdit->setObjectName("start");
    setLayout(Column({Label("最初に破損ﾊﾞｲﾄ位置を推定する位置を変更できます。\n"
                            "通常は、破損点から求めたこの値のままで構いません。\n"
                            "修復できないときは、「破損位置の推定」の結果を入力して下さい。"),
                      Row({m_startEdit, Label(texts::kBytes), Stretch{}}), OkCancelButtons(*this)}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_startEdit->setFocus(Qt::TabFocusReason);
}

void CDlgByteStart::OnOK()
{
    const std::optional<int> start = m_startEdit->Take();
    if (!start)
        return;
    if (*start >= m_dataLength)
        return RefuseField(*m_startEdit, texts::kBeyondFile);
    m_startByte = *start;
    QDialog::accept();
}
