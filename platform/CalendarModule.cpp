#include "platform/CalendarModule.h"

#include "platform/Profile.h"

namespace vistrel {
namespace {

/// Percent-encoded, since a path need not be valid UTF-8.
constexpr char kModuleValue[] = "Module";

} // namespace

QString ClassSection(const QUuid& classId)
{
    return "CLSID/" + classId.toString(QUuid::WithoutBraces);
}

Path RegisteredModule(const QUuid& classId)
{
    const QString stored = platform::GetProfileString(ClassSection(classId), kModuleValue);
    return QByteArray::fromPercentEncoding(stored.toUtf8()).toStdString();
}

void WriteRegisteredModule(const QUuid& classId, const Path& file)
{
    const QByteArray encoded = QByteArray::fromStdString(file.native()).toPercentEncoding("/");
    platform::WriteProfileString(ClassSection(classId), kModuleValue, QString::fromLatin1(encoded));
}

} // namespace vistrel
