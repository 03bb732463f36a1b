#include "dialogs/DlgArea.h"

#include "dialogs/Controls.h"
#include "dialogs/NumberEdit.h"
#include "dialogs/Prompts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kMaxCount = 100'000'000;
}

CDlgArea::CDlgArea(int start, int end, QWidget* parent)
    : QDialog(parent), m_available(end - start), m_countEdit(new CNumberEdit(0, 0, kMaxCount))
{
    setWindowTitle("指定範囲の設定");
    m_countEdit->setObjectName("count");
    m_countEdit->selectAll();
    QPushButton* toEnd = Button("ﾌｧｲﾙの最後まで設定", this, [this] { OnToEndOfFile(); });
    setLayout(Column({Label("開始点から選択ﾊﾞｲﾄ数を設定できます。"),
                      Row({m_countEdit, Label(texts::kBytes), Stretch{}, toEnd})}));
    layout()->addWidget(OkCancelButtons(*this));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CDlgArea::OnToEndOfFile()
{
    m_countEdit->SetValue(m_available);
}

void CDlgArea::OnOK()
{
    const std::optional<int> count = m_countEdit->Take();
    if (!count)
        return;
    if (*count > m_available) {
        RefuseField(*m_countEdit, "範囲を正しく設定して下さい。");
        return;
    }
    m_count = *count;
    QDialog::accept();
}
