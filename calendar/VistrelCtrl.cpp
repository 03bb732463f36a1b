#include "calendar/VistrelCtrl.h"

#include <QBoxLayout>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

/// 0 for a key that is no arrow.
int DaysMovedBy(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Right:
        return 1;
    case Qt::Key_Up:
        return -kDaysPerWeek;
    case Qt::Key_Down:
        return kDaysPerWeek;
    default:
        return 0;
    }
}

QDate FirstOfMonth(QDate date)
{
    return {date.year(), date.month(), 1};
}

} // namespace

CVistrelCtrl::CVistrelCtrl(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    resize(CVistrelCtrl::sizeHint());
}

bool CVistrelCtrl::AddList(const QDateTime& time, const QString& text)
{
    m_entries.push_back({time.date(), text});
    return true;
}

void CVistrelCtrl::AboutBox()
{
    constexpr int kIconSize = 32;
    QDialog box(this);
    box.setWindowTitle(QString("About %1").arg(kTypeName));
    auto* icon = new QLabel;
    icon->setPixmap(QIcon(kIcon).pixmap(kIconSize));
    auto* ok = new QPushButton("OK");
    connect(ok, &QPushButton::clicked, &box, &QDialog::accept);

    auto* row = new QHBoxLayout(&box);
    row->addWidget(icon);
    row->addWidget(new QLabel(QString("%1, Version %2").arg(kTypeName, kVersion)));
    row->addWidget(ok);
    box.exec();
}

void CVistrelCtrl::ShowMonthOf(QDate date)
{
    m_look.highlightsShownDay = false;
    ShowDate(FirstOfMonth(date).startOfDay());
}

void CVistrelCtrl::ShowDate(const QDateTime& date)
{
    m_shown = date;
    update();
}

void CVistrelCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CCaldraw::DrawMonth(painter, Scale(), m_shown.date(), m_look);
    DrawListEntries(painter);
}

void CVistrelCtrl::DrawListEntries(QPainter& painter) const
{
    const QDate shown = m_shown.date();
    for (const Entry& entry : m_entries) {
        if (FirstOfMonth(entry.date) == FirstOfMonth(shown))
            CCaldraw::DrawListText(painter, Scale(), entry.date, "めも= " + entry.text + "個", shown, m_look);
    }
}

void CVistrelCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_look.highlightsShownDay = true;
    if (const std::optional<QDate> date = CCaldraw::HitTestDay(Scale(), event->pos(), m_shown.date()))
        ShowDate(date->startOfDay());
}

void CVistrelCtrl::keyPressEvent(QKeyEvent* event)
{
    // An arrow ends here, or the dialog around the control would move the focus with it.
    if (const int days = DaysMovedBy(event->key()); days != 0)
        ShowDate(m_shown.addDays(days));
    else
        QWidget::keyPressEvent(event);
    Q_EMIT Down();
}
