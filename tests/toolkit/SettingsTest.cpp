/*
 * Writes settings, some of them with values out of range, and checks what the readers make of
 * them, including the copy that goes to the machine-wide profile.
 */
#include "toolkit/Settings.h"

#include "platform/Profile.h"
#include "support/Sandbox.h"

#include <QSettings>

using namespace settings;

using SettingsTest = CSandboxTest;

TEST_F(SettingsTest, AValueEditedOutOfItsRangeReadsAsTheDefault)
{
    // The step reads as 32 again for a negative number, for 33, for a word and for a number too
    // big for an int.
    for (const char* edited : {"-1", "33", "fast", "99999999999"}) {
        platform::WriteProfileString("settings", "JUMP", edited);
        platform::WriteProfileString("settings", "cpu", edited);
        EXPECT_EQ(kJumpStep.Read(), 32) << edited;
        EXPECT_EQ(WorkerPriority(), platform::ThreadPriority::Lowest) << edited;
    }
    platform::WriteProfileInt("Settings", "mmx", 2);
    EXPECT_FALSE(kUseSimd.Read());
}

TEST_F(SettingsTest, ThePrefixCannotLeadOutOfTheWorkFolder)
{
    for (const QString& accepted : {QString(), QString("表示"), QString(24, 'a')}) {
        kFileNamePrefix.Write(accepted);
        EXPECT_EQ(FileNamePrefix(), accepted);
    }
    // A path, a name one character over the limit of 24, and a null character.
    for (const QString& refused : {QString("../photo"), QString(25, 'a'), QString(1, QChar::Null)}) {
        kFileNamePrefix.Write(refused);
        EXPECT_EQ(FileNamePrefix(), "_Ardelin");
    }
}

TEST_F(SettingsTest, TheSimdChoiceAlsoGoesToTheMachineProfile)
{
    for (const bool useSimd : {false, true}) {
        WriteUseSimd(useSimd);
        EXPECT_EQ(kUseSimd.Read(), useSimd);
        const QSettings machine(QSettings::SystemScope, "Intel Corporation", "PLSuite");
        // The default of -1 matches neither choice, so a value that was not written fails the
        // test.
        EXPECT_EQ(machine.value("IJLib/USECPU", -1).toInt(), useSimd ? 4 : 0);
    }
}
