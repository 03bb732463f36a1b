#include "calendar/VistrelPropPage.h"

#include <QBoxLayout>
#include <QLabel>

CVistrelPropPage::CVistrelPropPage(QWidget* parent) : QWidget(parent)
{
    setWindowTitle("General");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("今のところありません"), 0, Qt::AlignCenter);
}
