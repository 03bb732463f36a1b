#include "dialogs/SheetPage.h"

#include "dialogs/Controls.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

QButtonGroup* CSheetPage::RadioButtons(std::initializer_list<Choice> choices, int chosen)
{
    auto* group = new QButtonGroup(this);
    for (int id = 0; const Choice& choice : choices) {
        auto* button = new QRadioButton(choice.text);
        button->setToolTip(choice.tip);
        group->addButton(button, id);
        if (id == 0 || id == chosen)
            button->setChecked(true);
        ++id;
    }
    return group;
}

QLayout* CSheetPage::RowOf(const QButtonGroup& buttons)
{
    QHBoxLayout* row = Row({});
    for (QAbstractButton* button : buttons.buttons())
        row->addWidget(button);
    return row;
}

QSlider* CSheetPage::SliderOf(const settings::Number& setting, int value, int tickInterval)
{
    QSlider* slider = Slider(setting.minimum, setting.maximum, value, tickInterval);
    slider->setObjectName(setting.name);
    return slider;
}

QLayout* CSheetPage::WithScale(QSlider& slider, const QString& left, const QString& middle,
                               const QString& right)
{
    const auto aligned = [](const QString& text, Qt::Alignment alignment) {
        QLabel* label = Label(text);
        label->setAlignment(alignment | Qt::AlignTop);
        return label;
    };
    QHBoxLayout* scale = Row({});
    scale->addWidget(aligned(left, Qt::AlignLeft), 1);
    scale->addWidget(aligned(middle, Qt::AlignHCenter));
    scale->addWidget(aligned(right, Qt::AlignRight), 1);

    auto* grid = new QGridLayout;
    grid->addWidget(MirrorOf(slider), 0, 0);
    grid->addWidget(&slider, 0, 1);
    grid->addLayout(scale, 1, 1);
    return grid;
}
