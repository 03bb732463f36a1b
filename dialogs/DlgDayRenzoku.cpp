#include "dialogs/DlgDayRenzoku.h"

#include "dialogs/Controls.h"
#include "dialogs/DatePicker.h"
#include "dialogs/FileDates.h"
#include "dialogs/FileDrops.h"
#include "platform/Files.h"

#include <QLabel>
#include <QPushButton>

CDlgDayRenzoku::CDlgDayRenzoku(QWidget* parent)
    : CToolWindow("作成日・更新日・ｱｸｾｽ日の一括変更", parent),
      m_picker(new CDatePicker(QDateTime::currentDateTime()))
{
    m_picker->AcceptDigitsOnly();
    setLayout(
        Column({m_picker, Row({Label("ﾄﾞﾗｯｸﾞされたﾌｧｲﾙ（JPEG以外もOK）を\nﾌｫｰｶｽにある日付に変更します。"),
                               Stretch{}, Button("終了", this, [this] { OnCancel(); })})}));
    m_picker->setFocus();
    AcceptFileDrops(*this, [this](const std::vector<Path>& files) { OnDropFiles(files); });
}

void CDlgDayRenzoku::OnDropFiles(const std::vector<Path>& files)
{
    const std::optional<QDateTime> date = m_picker->Take();
    if (!date)
        return;
    for (const Path& file : files) {
        if (platform::GetFileStatus(file) && !ChangeFileDates(file, *date))
            return;
    }
}
