#include "dialogs/RangeDialog.h"

#include "dialogs/Controls.h"
#include "dialogs/NumberEdit.h"
#include "dialogs/Prompts.h"

#include <QDialogButtonBox>
#include <QLabel>

CRangeDialog::CRangeDialog(const RunParameters& presets, int dataLength, CNumberEdit* startEdit,
                           CNumberEdit* endEdit, QWidget* parent)
    : QDialog(parent),
      m_parameters(presets),
      m_dataLength(dataLength),
      m_startEdit(startEdit),
      m_endEdit(endEdit)
{
    setWindowTitle("総ｱﾀｯｸする範囲を指定します");
    m_startEdit->setObjectName("start");
    m_endEdit->setObjectName("end");
}

void CRangeDialog::Arrange(QWidget* details)
{
    setLayout(Column({Row({m_startEdit, Label("ﾊﾞｲﾄ　から、"), Stretch{}}),
                      Row({m_endEdit, Label("ﾊﾞｲﾄ　までのﾃﾞｰﾀを破損範囲として全検索"), Stretch{}}),
                      Row({Label(texts::kFileSizeLimit), NumberDisplay(m_dataLength), Stretch{}}), details,
                      OkCancelButtons(*this)}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    m_startEdit->setFocus(Qt::TabFocusReason);
}

void CRangeDialog::OnOK()
{
    const std::optional<int> start = m_startEdit->Take();
    const std::optional<int> end = start ? m_endEdit->Take() : std::nullopt;
    if (!start || !end)
        return;
    if (*start >= *end)
        return RefuseField(*m_endEdit, "上限のﾃﾞｰﾀを大きくして下さい！");
    if (*end > m_dataLength)
        return RefuseField(*m_endEdit, texts::kBeyondFile);
    if (*start < 0)
        return RefuseField(*m_startEdit, texts::kBadStart);
    m_parameters.rangeStart = *start;
    m_parameters.rangeEnd = std::min(*end, m_dataLength - 1);
    QDialog::accept();
}
