#include "dialogs/AboutDlg.h"

#include "dialogs/Controls.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr QSize kBannerSize(400, 200);
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("ﾊﾞｰｼﾞｮﾝ情報");

    QPushButton* ok = Button("OK", this, [this] { accept(); });
    ok->setDefault(true);

    setLayout(Column({IconLabel("banner", kBannerSize),
                      Row({ProductBadge("JPEG ARDELIN　ﾊﾞｰｼﾞｮﾝ3.2 64bit版"), Stretch{}, ok})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
