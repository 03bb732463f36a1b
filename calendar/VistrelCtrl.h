#pragma once

#include "calendar/Caldraw.h"
#include "platform/CalendarModule.h"

#include <QWidget>

/// A month calendar on which the user picks a day with the mouse or the arrow keys. Its host reaches it
/// through Invoke. What the host writes to it, and a change of focus, show at the next paint.
class CVistrelCtrl : public QWidget, public vistrel::IControl {
    Q_OBJECT
    Q_INTERFACES(vistrel::IControl)

public:
    static constexpr char kTypeName[] = "Vistrel Control";
    static constexpr char kVersion[] = "1.0";
    static constexpr int kMiscStatus = 0x20191;
    /// Also the picture that a host shows for the control in its toolbox.
    static constexpr char kIcon[] = ":/vistrel/Vistrel.svg";

    explicit CVistrelCtrl(QWidget* parent);

    // VistrelCtrlDispatch.cpp
    vistrel::Reply Invoke(vistrel::DispatchId member, vistrel::CallKind kind,
                          const QVariantList& arguments) override;
    vistrel::ControlInfo Info() const override;

    QSize sizeHint() const override { return {500, 300}; }

Q_SIGNALS:
    void Down();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent*) override { m_look.highlightsShownDay = true; }
    void focusOutEvent(QFocusEvent*) override { m_look.highlightsShownDay = false; }

private:
    struct Entry {
        QDate date;
        QString text;
    };

    void OnCaltimeChanged(const QDateTime& caltime) { m_shown = caltime; }
    void NextMonth() { ShowMonthOf(m_shown.date().addMonths(1)); }
    void NowMonth() { ShowMonthOf(QDate::currentDate()); }
    void PrevMonth() { ShowMonthOf(m_shown.date().addMonths(-1)); }
    bool AddList(const QDateTime& time, const QString& text);
    void DelAllList() { m_entries.clear(); }
    void AboutBox();

    void ShowMonthOf(QDate date);
    void ShowDate(const QDateTime& date);
    void DrawListEntries(QPainter& painter) const;
    CCaldraw::CScale Scale() const { return {QPoint(), size()}; }

    std::vector<Entry> m_entries;
    CalendarLook m_look;
    QDateTime m_shown = QDateTime::currentDateTime(); ///< The property `caltime`.
};
