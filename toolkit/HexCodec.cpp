#include "toolkit/HexCodec.h"

#include <algorithm>

int HexDigitValue(QChar character)
{
    const int code = character.unicode();
    if (code >= '0' && code <= '9')
        return code - '0';
    if (code >= 'A' && code <= 'F')
        return code - 'A' + 10;
    if (code >= 'a' && code <= 'f')
        return code - 'a' + 10;
    return 0;
}

std::uint32_t HexStrToUInt(QStringView text)
{
    constexpr qsizetype kMaxDigits = 8;
    std::uint32_t value = 0;
    for (const QChar character : text.last(std::min(text.size(), kMaxDigits)))
        value = value << 4 | HexDigitValue(character);
    return value;
}

std::uint8_t HexPairToByte(QChar high, QChar low)
{
    return HexDigitValue(high) << 4 | HexDigitValue(low);
}

Bytes HexTextToBytes(QStringView text)
{
    Bytes bytes(text.size() / 2);
    for (qsizetype i = 0; i < std::ssize(bytes); ++i)
        bytes[i] = HexPairToByte(text[2 * i], text[2 * i + 1]);
    return bytes;
}

QChar NibbleToHexUpper(int nibble)
{
    return u"0123456789ABCDEF"[nibble & 0x0F];
}

void ByteToHexUpper(QChar* output, std::uint8_t byte)
{
    output[0] = NibbleToHexUpper(byte >> 4);
    output[1] = NibbleToHexUpper(byte);
}

void BytesToHexUpper(QChar* output, ByteSpan bytes)
{
    for (const std::uint8_t byte : bytes) {
        ByteToHexUpper(output, byte);
        output += 2;
    }
}

QString BytesToHexString(ByteSpan bytes)
{
    QString text(2 * std::ssize(bytes), Qt::Uninitialized);
    BytesToHexUpper(text.data(), bytes);
    return text;
}
