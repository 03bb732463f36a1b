// The built module, reached as a host reaches it: through its exports alone.

#include "platform/CalendarModule.h"
#include "platform/Profile.h"
#include "platform/SharedLibrary.h"
#include "support/Calendar.h"
#include "support/Windows.h"

#include <QIcon>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace vistrel;

namespace {

// Lists what is stored across the whole profile, so a test can tell whether a cleanup took its own
// entries and spared the others.
QStringList ProfileKeys()
{
    return QSettings(platform::kOrganisation, platform::kApplicationTitle).allKeys();
}

class ModuleTest : public CWindowTest {
protected:
    // Fits exports that take no arguments and return a Result. The signature is taken on faith
    // from the name, so an export of another shape must not be called this way.
    Result Call(const char* name) const { return m_module.Resolve<Result()>(name)(); }

    // Asks the module for a class factory and has it make one widget, which the caller owns. The
    // result code and the factory must agree: Ok comes with a factory, ClassNotAvailable without.
    // A refused class therefore gives null rather than a failed test.
    std::unique_ptr<QWidget> Create(const QUuid& classId) const
    {
        // Starts at null so that a refusal which leaves it untouched is still seen as having no
        // factory.
        IClassFactory* factory = nullptr;
        const Result result =
            m_module.Resolve<decltype(DllGetClassObject)>("DllGetClassObject")(classId, factory);
        EXPECT_EQ(result, factory ? Result::Ok : Result::ClassNotAvailable);
        return std::unique_ptr<QWidget>(factory ? factory->CreateInstance(nullptr) : nullptr);
    }

    // Needs a living m_control. Show and Caltime go through here too, so none of them may be used
    // once a test has reset the control.
    Reply Invoke(DispatchId member, CallKind kind = CallKind::Method,
                 const QVariantList& arguments = {}) const
    {
        return qobject_cast<IControl*>(m_control.get())->Invoke(member, kind, arguments);
    }

    // Sets the date with a time of 14:37, so a later midnight can only come from the control and
    // not from what was put in.
    void Show(QDate date) const
    {
        Invoke(DispatchId::Caltime, CallKind::PropertyPut, {QDateTime(date, {14, 37})});
    }
    QDateTime Caltime() const
    {
        return Invoke(DispatchId::Caltime, CallKind::PropertyGet).value.toDateTime();
    }
    QImage Picture() const { return m_control->grab().toImage(); }

    // The order of these three matters. The module file is installed before it is loaded and
    // loaded before it makes the control; destruction runs backwards, so the control is gone
    // before the library object that supplied its code.
    const Path m_file = InstallCalendarModule();
    const platform::CSharedLibrary m_module{m_file};
    std::unique_ptr<QWidget> m_control = Create(kControlClassId);
};

} // namespace

TEST_F(ModuleTest, ARegisteredControlIsDrivenByDispatchIdentifierAndUnregisteringLeavesNoTrace)
{
    // An entry that does not belong to the module. It has to be the one key left after
    // unregistering.
    platform::WriteProfileInt("Settings", "cpu", 1);
    ASSERT_EQ(Call("DllRegisterServer"), Result::Ok);
    for (const auto& [classId, progId] :
         {std::pair(kControlClassId, "ProgID/VISTREL.VistrelCtrl.1"),
          std::pair(kPropertyPageClassId, "ProgID/VISTREL.VistrelPropPage.1")}) {
        EXPECT_EQ(RegisteredModule(classId), m_file);
        EXPECT_EQ(QUuid(platform::GetProfileString(progId, "CLSID")), classId);
    }

    EXPECT_FALSE(QIcon(platform::GetProfileString(ClassSection(kControlClassId), "ToolboxBitmap")).isNull());

    // As a host finds it: by the class identifier in the profile.
    const platform::CSharedLibrary registered(RegisteredModule(kControlClassId));
    IClassFactory* factory = nullptr;
    ASSERT_EQ(registered.Resolve<decltype(DllGetClassObject)>("DllGetClassObject")(kControlClassId, factory),
              Result::Ok);
    // Created without a parent, so this pointer is the sole owner. Being declared after the
    // library, it is also destroyed first.
    const std::unique_ptr<QWidget> control(factory->CreateInstance(nullptr));
    auto* dispatch = qobject_cast<IControl*>(control.get());
    ASSERT_TRUE(dispatch);
    EXPECT_EQ(dispatch->Info().miscStatus, 0x20191);
    // Bare numbers pin the identifiers themselves: renumbering the enumerators would go unnoticed
    // in the tests that use their names, but fails here. Member 1 takes 15 December 2004, 14:37;
    // after member 2 it reads 1 January 2005, 0:00.
    EXPECT_EQ(
        dispatch->Invoke(DispatchId{1}, CallKind::PropertyPut, {QDateTime({2004, 12, 15}, {14, 37})}).result,
        Result::Ok);
    EXPECT_EQ(dispatch->Invoke(DispatchId{2}, CallKind::Method, {}).result, Result::Ok);
    EXPECT_EQ(dispatch->Invoke(DispatchId{1}, CallKind::PropertyGet, {}).value,
              QDateTime({2005, 1, 1}, {0, 0}));

    EXPECT_EQ(Call("DllUnregisterServer"), Result::Ok);
    EXPECT_EQ(ProfileKeys(), QStringList{"Settings/cpu"});
}

TEST_F(ModuleTest, ARegistrationThatCannotBeStoredFails)
{
    // Stays in force to the end of the test, so the lookup below also shows that the failed
    // attempt left no module path behind.
    const CFullDisk full;
    EXPECT_EQ(Call("DllRegisterServer"), Result::TypeLibraryRegistrationFailed);
    EXPECT_EQ(RegisteredModule(kControlClassId), Path());
}

TEST_F(ModuleTest, ItServesItsTwoClassesAndIsInUseWhileOneLives)
{
    // A valid identifier of the module, but not of a class it can create.
    EXPECT_FALSE(Create(kTypeLibraryId));
    std::unique_ptr<QWidget> page =
        Create(qobject_cast<IControl*>(m_control.get())->Info().propertyPageClassId);
    EXPECT_TRUE(Shows(*page, "今のところありません"));

    // The control goes first while the page still lives, which shows that a property page alone
    // keeps the module in use.
    m_control.reset();
    EXPECT_EQ(Call("DllCanUnloadNow"), Result::StillInUse);
    page.reset();
    EXPECT_EQ(Call("DllCanUnloadNow"), Result::Ok);
}

TEST_F(ModuleTest, AMonthChangeGoesToTheFirstAtMidnight)
{
    Show({2004, 12, 15});
    Invoke(DispatchId::NextMonth);
    EXPECT_EQ(Caltime(), QDateTime({2005, 1, 1}, {0, 0}));

    // The day is dropped, not carried over: from 31 January the previous month gives 1 December,
    // across the turn of the year.
    Show({2005, 1, 31});
    Invoke(DispatchId::PrevMonth);
    EXPECT_EQ(Caltime(), QDateTime({2004, 12, 1}, {0, 0}));

    Invoke(DispatchId::NowMonth);
    EXPECT_EQ(Caltime().date().day(), 1);
    // Within one month the distance is at most 30. The 31 allows for the month turning between the
    // two readings, as from 1 January to 1 February.
    EXPECT_THAT(Caltime().date().daysTo(QDate::currentDate()),
                testing::AllOf(testing::Ge(0), testing::Le(31)));
}

TEST_F(ModuleTest, ArrowsMoveTheDayAndEveryKeySignalsDown)
{
    // The signal is named by a string because the control is known here only as a QWidget.
    const QSignalSpy downs(m_control.get(), SIGNAL(Down()));
    Show({2005, 1, 31});
    // Left and right move one day, up and down seven, across the end of the month as well. The
    // letter moves nothing but still counts as a signal, so five keys give five.
    const std::pair<Qt::Key, QDate> steps[] = {
        {Qt::Key_Right, {2005, 2, 1}}, {Qt::Key_Down, {2005, 2, 8}}, {Qt::Key_A, {2005, 2, 8}},
        {Qt::Key_Left, {2005, 2, 7}},  {Qt::Key_Up, {2005, 1, 31}},
    };
    for (const auto& [key, date] : steps) {
        QTest::keyClick(m_control.get(), key);
        EXPECT_EQ(Caltime().date(), date);
    }
    EXPECT_EQ(downs.size(), std::ssize(steps));
}

TEST_F(ModuleTest, AClickPicksADayAndBringsBackTheHighlight)
{
    // Lies in the cell of 1 January 2005, a Saturday and so the last column of the first row.
    // After the month change that cell is selected but grey; the click turns it green.
    const QPoint inFirstOfMonth(490, 70);
    Show({2004, 12, 15});
    Invoke(DispatchId::NextMonth);
    EXPECT_EQ(Picture().pixelColor(inFirstOfMonth), QColor(0xE6, 0xE6, 0xE6));

    ClickCalendarCell(*m_control, 0, 0);
    EXPECT_EQ(Caltime().date(), QDate(2005, 1, 1)) << "a blank cell";
    EXPECT_EQ(Picture().pixelColor(inFirstOfMonth), QColor(0xC8, 0xFF, 0xC8));
    // The cell is given as column, then row. Row 5 begins with Sunday the 30th, so column 1 is the
    // 31st.
    ClickCalendarCell(*m_control, 1, 5);
    EXPECT_EQ(Caltime().date(), QDate(2005, 1, 31));
}

TEST_F(ModuleTest, EntriesShowInTheirOwnMonthUntilTheyAreDeleted)
{
    const auto add = [this](QDate date) {
        EXPECT_EQ(Invoke(DispatchId::AddList, CallKind::Method, {date.startOfDay(), "3"}).value, true);
    };
    Show({2005, 1, 20});
    const QImage plain = Picture();

    // The first two entries differ from the shown month in the month alone and in the year alone,
    // so a match on just one of them would alter the picture.
    add({2005, 2, 10});
    add({2004, 1, 10});
    EXPECT_EQ(Picture(), plain);
    add({2005, 1, 10});
    EXPECT_NE(Picture(), plain);
    Invoke(DispatchId::DelAllList);
    EXPECT_EQ(Picture(), plain);
}

TEST_F(ModuleTest, WrongCallsAreRefusedAndChangeNothing)
{
    Show({2005, 1, 20});
    // In turn: an unknown member, a property called as a method, a method read as a property, one
    // argument where two are needed, and text that is no date. The last check shows that the date
    // survived them all.
    EXPECT_EQ(Invoke(DispatchId{7}).result, Result::MemberNotFound);
    EXPECT_EQ(Invoke(DispatchId::Caltime).result, Result::MemberNotFound);
    EXPECT_EQ(Invoke(DispatchId::NextMonth, CallKind::PropertyGet).result, Result::MemberNotFound);
    EXPECT_EQ(Invoke(DispatchId::AddList, CallKind::Method, {Caltime()}).result, Result::BadArgumentCount);
    EXPECT_EQ(Invoke(DispatchId::Caltime, CallKind::PropertyPut, {"soon"}).result, Result::TypeMismatch);
    EXPECT_EQ(Caltime().date(), QDate(2005, 1, 20));
}

TEST_F(ModuleTest, TheAboutBoxNamesTheVersion)
{
    m_dialogs.Expect("About Vistrel Control", [](QDialog& box) { EXPECT_TRUE(Shows(box, "1.0")); });
    EXPECT_EQ(Invoke(DispatchId::AboutBox).result, Result::Ok);
}
