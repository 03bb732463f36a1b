/*
 * Reads and writes the typed entries of the user's profile and derives a few values from them. The
 * checks are made on reading, because the stored text can be changed by hand; the Write methods
 * store what they are given.
 */
#include "toolkit/Settings.h"

#include "platform/Profile.h"
#include "toolkit/Kesodraw.h"

namespace settings {

int Number::Read() const
{
    const int value = platform::GetProfileInt(kMainSection, name, fallback);
    // A value out of range gives the default, not the nearest bound: a stored JPEG quality of 10
    // reads as 90, not 20.
    return value >= minimum && value <= maximum ? value : fallback;
}

void Number::Write(int value) const
{
    platform::WriteProfileInt(kMainSection, name, value);
}

bool Flag::Read() const
{
    // Only 1 means true; another stored number, such as 2, reads as false.
    return platform::GetProfileInt(section, name, fallback) == 1;
}

void Flag::Write(bool value) const
{
    platform::WriteProfileInt(section, name, value);
}

QString Text::Read() const
{
    return platform::GetProfileString(section, name, fallback);
}

void Text::Write(const QString& value) const
{
    platform::WriteProfileString(section, name, value);
}

platform::ThreadPriority WorkerPriority()
{
    // The cast relies on the range of kCpu, 0 to 2, so that range and the values of ThreadPriority
    // must agree.
    return static_cast<platform::ThreadPriority>(kCpu.Read());
}

QString FileNamePrefix()
{
    QString prefix = kFileNamePrefix.Read();
    // The null character is tested here because IsValidFileName lets it through. A prefix of
    // exactly 24 characters is accepted, and so is an empty one.
    if (prefix.size() > kMaxPrefixLength || prefix.contains(QChar::Null) ||
        !CKesodraw::IsValidFileName(prefix))
        return kFileNamePrefix.fallback;
    return prefix;
}

void WriteUseSimd(bool useSimd)
{
    constexpr int kMmxProcessor = 4;
    // The program's own flag is written first and does not depend on the machine-wide write, whose
    // outcome is not looked at.
    kUseSimd.Write(useSimd);
    platform::WriteMachineProfileInt("Intel Corporation", "PLSuite", "IJLib/USECPU",
                                     useSimd ? kMmxProcessor : 0);
}

} // namespace settings
