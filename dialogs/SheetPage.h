#pragma once

#include "dialogs/SheetValues.h"
#include "toolkit/Settings.h"

#include <QWidget>

class QButtonGroup;
class QLayout;
class QSlider;

/// A page of the settings sheet. Its window title is the caption of its tab.
class CSheetPage : public QWidget {
public:
    /// Puts what the page's controls hold into its share of the values.
    virtual void Store(SheetValues& values) const = 0;
    /// Runs when the user leaves the page, for another or with OK. False keeps the user on it.
    virtual bool OnKillActive() { return true; }

protected:
    struct Choice {
        QString text;
        QString tip = {};
    };

    explicit CSheetPage(const QString& caption) { setWindowTitle(caption); }

    /// Radio buttons with the identifiers 0, 1 and so on. The first is checked when `chosen` is none of them.
    QButtonGroup* RadioButtons(std::initializer_list<Choice> choices, int chosen);
    static QLayout* RowOf(const QButtonGroup& buttons);
    /// A slider over the range of a setting, whose name becomes its object name.
    static QSlider* SliderOf(const settings::Number& setting, int value, int tickInterval = 0);
    /// The slider beside its value, with a text under each of its ends and one under its middle.
    static QLayout* WithScale(QSlider& slider, const QString& left, const QString& middle,
                              const QString& right);
};
