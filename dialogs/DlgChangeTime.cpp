#include "dialogs/DlgChangeTime.h"

#include "dialogs/Controls.h"
#include "dialogs/DatePicker.h"

#include <QDialogButtonBox>
#include <QLabel>

CDlgChangeTime::CDlgChangeTime(const QDateTime& preset, QWidget* parent)
    : QDialog(parent), m_date(preset), m_picker(new CDatePicker(preset))
{
    setWindowTitle("作成日・更新日・ｱｸｾｽ日の変更");
    QDialogButtonBox* buttons = OkCancelButtons(*this);
    setLayout(Column({m_picker, Row({Label("更新したい日付にﾌｫｰｶｽをあわせてOKを押して下さい。"), buttons})}));
    m_picker->setFocus();
}

void CDlgChangeTime::OnOK()
{
    if (const std::optional<QDateTime> date = m_picker->Take()) {
        m_date = *date;
        QDialog::accept();
    }
}
