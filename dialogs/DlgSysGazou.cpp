/*
 * Offers the two damage heights as radio buttons over one illustration, and carries the choice in
 * from the sheet's values and back out through Store.
 */
#include "dialogs/DlgSysGazou.h"

#include "dialogs/Controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>

CDlgSysGazou::CDlgSysGazou(const SheetValues& values)
    : CSheetPage("修復画像選択"),
      m_blockKind(
          RadioButtons({{"縦方向に8ﾄﾞｯﾄの破損", "縦方向に8ﾄﾞｯﾄずれている場合はこちらを選択して下さい"},
                        {"縦方向に16ﾄﾞｯﾄの破損", "縦方向に16ﾄﾞｯﾄずれている場合はこちらを選択して下さい"}},
                       values.blockKind))
{
    constexpr QSize kIllustrationSize(480, 200);
    // Each button stands above its half of the illustration.
    QLayout* buttons = RowOf(*m_blockKind);
    for (QAbstractButton* button : m_blockKind->buttons())
        buttons->setAlignment(button, Qt::AlignHCenter);
    QLayout* contents = Column({buttons, IconLabel("damage-kinds", kIllustrationSize)});
    setLayout(Column({Group("破損状況選択", Row({Stretch{}, contents, Stretch{}})), Stretch{}}));
}

void CDlgSysGazou::Store(SheetValues& values) const
{
    // The same number selects the button in the constructor, so ids and preset must agree.
    // QButtonGroup gives -1 when no button is checked.
    values.blockKind = m_blockKind->checkedId();
}
