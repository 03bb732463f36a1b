/*
 * Converts paths and code page 932 bytes to and from QString. Paths pass through as UTF-8, and
 * QtCanName decides whether the stored form and the name comparison may use that text or must keep
 * to the raw bytes.
 */
#include "platform/Text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>

namespace platform {
namespace {
constexpr char kCp932[] = "windows-31j";
constexpr char kFileUrlScheme[] = "file://";
} // namespace

QString PathText(const Path& path)
{
    return QString::fromStdString(path.native());
}

Path PathFromText(const QString& text)
{
    return text.toStdString();
}

bool QtCanName(const Path& path)
{
    // Invalid bytes turn into replacement characters on the way, so the path that comes back
    // differs.
    return PathFromText(PathText(path)) == path;
}

QString StoredPathText(const Path& path)
{
    if (QtCanName(path))
        return PathText(path);
    return kFileUrlScheme + QString::fromLatin1(QByteArray(path.c_str()).toPercentEncoding("/"));
}

Path PathFromStoredText(const QString& text)
{
    if (!text.startsWith(kFileUrlScheme))
        return PathFromText(text);
    return QByteArray::fromPercentEncoding(text.mid(std::strlen(kFileUrlScheme)).toLatin1()).toStdString();
}

bool IsSameName(const Path& first, const Path& second)
{
    if (!QtCanName(first) || !QtCanName(second))
        return first == second;
    return PathText(first).compare(PathText(second), Qt::CaseInsensitive) == 0;
}

Bytes ToCp932(const QString& text)
{
    QStringEncoder encoder(kCp932, QStringEncoder::Flag::ConvertInvalidToNull);
    // The encoder marks what it cannot convert with a null byte, so a null in the text itself also
    // becomes '?'.
    const QByteArray encoded = QByteArray(encoder.encode(text)).replace('\0', '?');
    return {encoded.begin(), encoded.end()};
}

QString FromCp932(ByteSpan bytes)
{
    QStringDecoder decoder(kCp932);
    return decoder.decode(QByteArrayView(bytes.data(), std::ssize(bytes)));
}

} // namespace platform
