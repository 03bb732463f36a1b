#include "dialogs/DatePicker.h"

#include "dialogs/Controls.h"
#include "dialogs/NumberSpin.h"
#include "dialogs/Prompts.h"
#include "dialogs/Vistrel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

/// The calendar scales its texts with its size; at this one the holiday names are 13 pixels high and legible.
constexpr QSize kCalendarSize(730, 444);

} // namespace

CDatePicker::CDatePicker(const QDateTime& preset) : m_calendar(new CVistrel)
{
    const QDateTime moment = preset.isValid() ? preset.toLocalTime() : QDateTime::currentDateTime();
    m_calendar->SetCaltime(moment);
    m_calendar->setToolTip("変更する日付に設定して下さい");
    m_calendar->setMinimumSize(kCalendarSize);
    m_hour = new CNumberSpin("hour", moment.time().hour(), kLastHour);
    m_minute = new CNumberSpin("minute", moment.time().minute(), kLastMinute);

    setLayout(Column({m_calendar, Row({Button("←前月", this, [this] { m_calendar->PrevMonth(); }),
                                       Button("今月", this, [this] { m_calendar->NowMonth(); }),
                                       Button("先月→", this, [this] { m_calendar->NextMonth(); }), Stretch{},
                                       m_hour, Label("時"), m_minute, Label("分")})}));
    layout()->setContentsMargins({});
    setFocusProxy(m_calendar);
    InstallKeyboardHook();
}

void CDatePicker::AcceptDigitsOnly()
{
    m_hour->AcceptDigitsOnly();
    m_minute->AcceptDigitsOnly();
}

std::optional<QDateTime> CDatePicker::Take()
{
    const std::optional<int> hour = m_hour->Take();
    const std::optional<int> minute = hour ? m_minute->Take() : std::nullopt;
    if (!hour || !minute)
        return std::nullopt;

    const QTime time(*hour, *minute);
    const QDateTime moment(m_calendar->GetCaltime().date(), time);
    if (moment.isValid() && moment.time() == time)
        return moment;
    RefuseField(*m_hour, "この日時は存在しません。");
    return std::nullopt;
}

void CDatePicker::InstallKeyboardHook()
{
    qApp->installEventFilter(this);
}

void CDatePicker::RemoveKeyboardHook()
{
    qApp->removeEventFilter(this);
}

bool CDatePicker::KeyboardProc(QObject* receiver, QEvent* event) const
{
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        break;
    default:
        return false;
    }
    // The calendar and the fields take the arrows themselves; a button would only pass the focus on.
    const auto* button = qobject_cast<const QAbstractButton*>(receiver);
    return button && button->window() == window();
}
