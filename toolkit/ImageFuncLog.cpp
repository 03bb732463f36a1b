#include "platform/Files.h"
#include "platform/Text.h"
#include "toolkit/ImageFunc.h"

bool CImageFunc::AppendLogLine(const QString& line, const Path& path)
{
    return platform::AppendToFile(path, platform::ToCp932(line + "\r\n")).ok;
}

QString CImageFunc::LogTimeStamp()
{
    return QDateTime::currentDateTime().toString("yyyy MM dd HH：mm：ss");
}
