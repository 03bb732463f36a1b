/*
 * Converts between text and numbers, handles hexadecimal text and tests or cuts strings. The
 * number readers take the longest usable start of a text and give 0 when there is none, so they
 * report no errors.
 */
#include "toolkit/HexCodec.h"
#include "toolkit/Kesodraw.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// Takes pairs of digits from the end of the text, so four bytes of "12345678" become "78563412".
QString ReversePairs(QString hex, int byteCount)
{
    QString reversed;
    for (int i = 0; i < byteCount; ++i) {
        reversed += hex.right(2);
        hex = CKesodraw::StrLeft(hex, 2);
    }
    return reversed;
}

} // namespace

QString CKesodraw::IntToStr(int value)
{
    return QString::number(value);
}

QString CKesodraw::DoubleToStr1(double value)
{
    return QString::number(value, 'f', 1);
}

int CKesodraw::StrToInt(const QString& text)
{
    // strtoll stops at the first character that is no digit, so "0010 0300" gives 10. It saturates
    // on overflow, and the clamp then brings the value into the range of an int.
    const long long value = std::strtoll(text.toLatin1().constData(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

double CKesodraw::StrToDouble(const QString& text)
{
    // Not strtod: its decimal point follows the user's locale.
    static const QRegularExpression number(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    return number.match(text).captured().toDouble();
}

int CKesodraw::HexToInt(const QString& text)
{
    std::int64_t value = 0;
    for (const QChar character : text) {
        const qsizetype digit = QStringView(u"0123456789ABCDEF").indexOf(character.toUpper());
        if (digit < 0)
            break;
        // The cap is applied at each digit, so the 64-bit value cannot overflow however long the
        // text is: "FFFFFFFF" gives INT_MAX.
        value = std::min<std::int64_t>(value * 16 + digit, INT_MAX);
    }
    return static_cast<int>(value);
}

QString CKesodraw::SwapHexBytes32(const QString& hex)
{
    return ReversePairs(hex, 4);
}

QString CKesodraw::SwapHexBytes16(const QString& hex)
{
    return ReversePairs(hex, 2);
}

QString CKesodraw::HexToPrintable(const QString& hex)
{
    QString text;
    for (const std::uint8_t byte : HexTextToBytes(hex)) {
        const QChar character(byte);
        // The bound of 0x80 is needed because isLetterOrNumber also accepts accented Latin-1
        // letters. Byte 0x41 gives "A", 0x0D gives a dot.
        text += character.unicode() < 0x80 && character.isLetterOrNumber() ? character : QChar('.');
    }
    return text;
}

// The count is the number of characters to drop from the end, not to keep: "abcde" with 2 gives
// "abc". A text shorter than the count comes back whole.
QString CKesodraw::StrLeft(const QString& text, int count)
{
    return text.size() < count ? text : text.left(text.size() - count);
}

// Cuts at the first comma, so "a,b,c" gives "a" and "b,c". Without a comma both outputs keep their
// former values.
bool CKesodraw::SplitAtComma(const QString& line, QString& key, QString& rest)
{
    const qsizetype comma = line.indexOf(',');
    if (comma < 0)
        return false;
    // Both parts are cut first, because `line` may be one of the outputs.
    std::tie(key, rest) = std::pair(line.left(comma), line.mid(comma + 1));
    return true;
}

// Lower-case digits fail, although HexToInt reads them. An empty text passes.
bool CKesodraw::IsHexString(const QString& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

bool CKesodraw::IsValidFileName(const QString& text)
{
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return QStringView(u"\\/:,;*?\"<>|").contains(c); });
}

// Only the text is lowered, so the ending must be given in lower case to match.
bool CKesodraw::EndsWith(const QString& text, const QString& ending)
{
    return text.toLower().endsWith(ending);
}
