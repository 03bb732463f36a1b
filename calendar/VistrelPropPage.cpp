#include "calendar/VistrelPropPage.h"

#include <QBoxLayout>
#include <QLabel>

CVistrelPropPage::CVistrelPropPage(QWidget* parent) : QWidget(parent)
{
    setWindowTitle("General");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("今のところありません"), 0, Qt::AlignCenter);
}

QSize CVistrelPropPage::sizeHint() const
{
    // 250 x 62 dialog units: a unit is a quarter of the average character's width and an eighth of its
    // height.
    constexpr QSize kDialogUnits(250, 62);
    constexpr int kQuartersPerCharacter = 4;
    constexpr int kEighthsPerLine = 8;
    const QFontMetrics metrics = fontMetrics();
    return {kDialogUnits.width() * metrics.averageCharWidth() / kQuartersPerCharacter,
            kDialogUnits.height() * metrics.height() / kEighthsPerLine};
}
