#include "platform/Text.h"
#include "toolkit/HexCodec.h"
#include "toolkit/Kesodraw.h"

namespace {

constexpr QStringView kBase64Digits = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

QByteArray ToArray(ByteSpan bytes)
{
    return QByteArrayView(bytes).toByteArray();
}

Bytes ToBytes(const QByteArray& array)
{
    return {array.begin(), array.end()};
}

} // namespace

QString CKesodraw::EncodeBase64(ByteSpan bytes)
{
    return QString::fromLatin1(ToArray(bytes).toBase64());
}

Bytes CKesodraw::DecodeBase64(const QString& text)
{
    return ToBytes(QByteArray::fromBase64(text.toLatin1()));
}

QString CKesodraw::Base64Char(int value)
{
    return kBase64Digits[value & (kBase64Digits.size() - 1)];
}

int CKesodraw::Base64Index(QChar character)
{
    const qsizetype index = kBase64Digits.indexOf(character);
    return index < 0 ? kNotBase64 : static_cast<int>(index);
}

QString CKesodraw::FilterBase64(const QString& text)
{
    QString kept = text;
    return kept.removeIf([](QChar c) { return c != '=' && Base64Index(c) == kNotBase64; });
}

QString CKesodraw::BreakLines(const QString& text, int width)
{
    if (width <= 0)
        return text;
    QString broken;
    QStringView rest = text;
    for (; rest.size() >= width; rest = rest.sliced(width))
        broken.append(rest.first(width)).append("\r\n");
    return broken.append(rest);
}

QString CKesodraw::StrToHexText(const QString& text)
{
    constexpr int kMaxBytes = 255;
    return StrToHexLong(text).left(2 * kMaxBytes);
}

QString CKesodraw::StrToHexLong(const QString& text)
{
    return BytesToHexString(platform::ToCp932(text));
}

QString CKesodraw::HexTextToStr(const QString& hex)
{
    return platform::FromCp932(HexTextToBytes(hex));
}

Outcome CKesodraw::FileToHexFile(const Path& source, const Path& destination)
{
    const platform::FileContents contents = platform::ReadFile(source);
    if (!contents)
        return Outcome::Failure(contents.reason);
    return WriteBufferToFile(ToBytes(BytesToHexString(contents.bytes).toLatin1()), destination);
}

Outcome CKesodraw::HexFileToFile(const Path& source, const Path& destination)
{
    const platform::FileContents contents = platform::ReadFile(source);
    if (!contents)
        return Outcome::Failure(contents.reason);
    const QString digits = QString::fromLatin1(ToArray(contents.bytes)).simplified().remove(' ').toUpper();
    if (digits.size() % 2 != 0 || !IsHexString(digits))
        return Outcome::Failure("16進数のﾃｷｽﾄではありません");
    return WriteBufferToFile(HexTextToBytes(digits), destination);
}
