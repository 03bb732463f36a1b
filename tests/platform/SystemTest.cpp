/*
 * Checks stored settings, conversion to and from code page 932, and the priority of worker
 * threads, each through its public calls alone.
 */
#include "platform/Profile.h"
#include "platform/Text.h"
#include "platform/WorkerThread.h"
#include "support/Sandbox.h"

#include <sys/resource.h>
#include <unistd.h>

using namespace platform;

using ProfileTest = CSandboxTest;

TEST_F(ProfileTest, NamesIgnoreCaseAndAnEmptyTextIsAValue)
{
    WriteProfileInt("settings", "JPEGok", 1);
    WriteProfileInt("Settings", "jpegOK", 7);
    WriteProfileString("Window size", "text", "");
    WriteProfileString("Settings", "path", "写真,1");

    EXPECT_EQ(GetProfileInt("SETTINGS", "jpegok", 0), 7);
    EXPECT_EQ(GetProfileString("window size", "Text", "fallback"), "");
    EXPECT_EQ(GetProfileString("Settings", "path"), "写真,1");
    // Text that is not a number yields the fallback, not 0.
    EXPECT_EQ(GetProfileInt("Settings", "path", 5), 5);

    RemoveProfileSection("SETTINGS");
    EXPECT_EQ(GetProfileInt("Settings", "jpegOK", 0), 0);
}

TEST(TextTest, CodePage932)
{
    const QString text = "ﾊﾞ表：①～\\~";
    const Bytes bytes = FromHex("CADE 955C 8146 8740 8160 5C 7E");
    EXPECT_EQ(ToCp932(text), bytes);
    EXPECT_EQ(FromCp932(bytes), text);
    // The Hangul letter has no place in code page 932 and becomes a question mark.
    EXPECT_EQ(ToCp932("a한b"), BytesOf("a?b"));
    EXPECT_EQ(FromCp932(ToCp932(text.repeated(5000))), text.repeated(5000));
}

TEST(WorkerThreadTest, TheLowestPriorityTakesEffectOnTheWorkerAlone)
{
    const auto niceValue = [] { return ::getpriority(PRIO_PROCESS, ::gettid()); };
    const int before = niceValue();
    // Starts at the caller's value, so a job that never ran would fail the check. It is read only
    // after Join.
    int ofWorker = before;
    CWorkerThread thread;
    ASSERT_TRUE(thread.Start(ThreadPriority::Lowest, [&] { ofWorker = niceValue(); }));
    thread.Join();

    // 19 is the highest nice value, so a caller already there cannot be exceeded.
    EXPECT_GE(ofWorker, std::min(before + 1, 19));
    EXPECT_EQ(niceValue(), before);
}
