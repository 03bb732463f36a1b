#include "engine/SearchLog.h"

#include "platform/Folders.h"
#include "platform/Text.h"
#include "toolkit/ImageFunc.h"

CSearchLog::CSearchLog(const QString& title)
    : m_title(title), m_path(platform::WritableFolder() / platform::PathFromText(title + ".log"))
{
    Write(m_title + " 開始 " + CImageFunc::LogTimeStamp());
}

void CSearchLog::Write(const QString& line) const
{
    CImageFunc::AppendLogLine(line, m_path);
}

void CSearchLog::WriteInspection(const QString& subject) const
{
    Write("検査開始 " + subject);
}

void CSearchLog::WriteEnd() const
{
    Write(m_title + " 終了 " + CImageFunc::LogTimeStamp());
}
