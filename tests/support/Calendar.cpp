#include "support/Calendar.h"

#include "platform/CalendarModule.h"
#include "platform/Folders.h"
#include "support/Windows.h"

#include <QTest>

Path InstallCalendarModule()
{
    // A copy, since the loader would know a link by the path that an earlier test loaded it from.
    Path installed = platform::ProgramFolder() / vistrel::kModuleFileName;
    std::filesystem::copy_file(BuiltProgramFolder() / vistrel::kModuleFileName, installed);
    return installed;
}

QWidget& CalendarOf(const QWidget& window)
{
    for (QWidget* widget : ChildrenOf<QWidget>(window)) {
        if (qobject_cast<vistrel::IControl*>(widget))
            return *widget;
    }
    throw std::runtime_error("no calendar");
}

void ClickCalendarCell(QWidget& control, int column, int row)
{
    const QPoint middle((40 + 80 * column) * control.width() / 561, (65 + 50 * row) * control.height() / 341);
    QTest::mouseClick(&control, Qt::LeftButton, {}, middle);
}
