#include "dialogs/Controls.h"

#include "dialogs/Look.h"
#include "dialogs/Texts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

namespace {

template <typename Layout>
Layout* MakeBox(std::initializer_list<LayoutItem> items)
{
    auto* box = new Layout;
    for (const LayoutItem& item : items) {
        if (QWidget* const* widget = std::get_if<QWidget*>(&item))
            box->addWidget(*widget);
        else if (QLayout* const* layout = std::get_if<QLayout*>(&item))
            box->addLayout(*layout);
        else
            box->addStretch(1);
    }
    return box;
}

} // namespace

QHBoxLayout* Row(std::initializer_list<LayoutItem> items)
{
    return MakeBox<QHBoxLayout>(items);
}

QVBoxLayout* Column(std::initializer_list<LayoutItem> items)
{
    return MakeBox<QVBoxLayout>(items);
}

QGroupBox* Group(const QString& title, QLayout* contents)
{
    auto* group = new QGroupBox(title);
    group->setLayout(contents);
    return group;
}

QLabel* Label(const QString& text)
{
    auto* label = new QLabel(QString(text).replace('\r', '\n'));
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Paragraph(const QString& text, int characters)
{
    QLabel* label = Label(text);
    label->setWordWrap(true);
    label->setMinimumWidth(characters * label->fontMetrics().horizontalAdvance(QChar(u'国')));
    return label;
}

QLabel* IconLabel(const QString& iconName, QSize size)
{
    auto* label = new QLabel;
    label->setPixmap(LoadIcon(iconName).pixmap(size));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLayout* MakerBadge()
{
    QLabel* name = Label(texts::kMaker);
    name->setAlignment(Qt::AlignCenter);
    return Column({IconLabel("maker"), name});
}

QLayout* ProductBadge(const QString& productLine)
{
    return Row({IconLabel("program"), Label(productLine)});
}

QPushButton* Button(const QString& text, const QObject* context, std::function<void()> onClick)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, context, std::move(onClick));
    return button;
}

QDialogButtonBox* OkCancelButtons(QDialog& dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText("ｷｬﾝｾﾙ");
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

void FitToDigits(QLineEdit& edit, int digits)
{
    constexpr int kDigitsOfFrame = 2;
    edit.setFixedWidth((digits + kDigitsOfFrame) * edit.fontMetrics().horizontalAdvance('0'));
}

QLineEdit* NumberDisplay(std::int64_t value)
{
    QLineEdit* display = StatusLine(true);
    display->setText(QString::number(value));
    FitToDigits(*display, std::numeric_limits<int>::digits10 + 1);
    return display;
}

QLineEdit* MirrorOf(QSlider& slider)
{
    QLineEdit* mirror = NumberDisplay(slider.value());
    mirror->setAlignment(Qt::AlignCenter);
    FitToDigits(*mirror, 4);
    QObject::connect(&slider, &QSlider::valueChanged, mirror,
                     [mirror](int value) { mirror->setText(QString::number(value)); });
    return mirror;
}

QSlider* Slider(int minimum, int maximum, int value, int tickInterval)
{
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setTickInterval(tickInterval);
    slider->setTickPosition(tickInterval > 0 ? QSlider::TicksBelow : QSlider::NoTicks);
    return slider;
}

QLineEdit* StatusLine(bool framed)
{
    auto* line = new QLineEdit;
    line->setReadOnly(true);
    line->setFrame(framed);
    line->setFocusPolicy(Qt::ClickFocus);
    QPalette palette = line->palette();
    palette.setBrush(QPalette::Base, Qt::transparent);
    line->setPalette(palette);
    return line;
}

QProgressBar* PercentBar()
{
    auto* bar = new QProgressBar;
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

CCursorScope::CCursorScope(Qt::CursorShape shape)
{
    QGuiApplication::setOverrideCursor(shape);
}

CCursorScope::~CCursorScope()
{
    QGuiApplication::restoreOverrideCursor();
}
