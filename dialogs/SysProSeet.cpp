#include "dialogs/SysProSeet.h"

#include "dialogs/Controls.h"
#include "dialogs/DlgSysArdelin.h"
#include "dialogs/DlgSysGazou.h"
#include "dialogs/DlgSysLevel.h"
#include "dialogs/DlgSysQuality.h"

#include <QDialogButtonBox>
#include <QTabWidget>

CSysProSeet::CSysProSeet(const SheetValues& values, QWidget* parent)
    : QDialog(parent),
      m_pages{new CDlgSysLevel(values), new CDlgSysQuality(values), new CDlgSysArdelin(values),
              new CDlgSysGazou(values)},
      m_tabs(new QTabWidget(this))
{
    setWindowTitle("JPEG ARDELIN設定");
    m_tabs->setUsesScrollButtons(false);
    for (CSheetPage* page : m_pages)
        m_tabs->addTab(page, page->windowTitle());
    connect(m_tabs, &QTabWidget::currentChanged, this, &CSysProSeet::OnTabChosen);
    setLayout(Column({m_tabs, OkCancelButtons(*this)}));
}

SheetValues CSysProSeet::Values() const
{
    SheetValues values;
    for (const CSheetPage* page : m_pages)
        page->Store(values);
    return values;
}

void CSysProSeet::accept()
{
    if (m_pages[m_activePage]->OnKillActive())
        QDialog::accept();
}

void CSysProSeet::OnTabChosen(int index)
{
    if (index == m_activePage)
        return;
    // A tab widget cannot be refused a change, so it is taken back until the active page has agreed.
    m_tabs->setCurrentIndex(m_activePage);
    if (m_pages[m_activePage]->OnKillActive()) {
        m_activePage = index;
        m_tabs->setCurrentIndex(index);
    }
}
