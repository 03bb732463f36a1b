#include "toolkit/extras/HexFormats.h"

#include "toolkit/HexCodec.h"

QChar NibbleToHexLower(int nibble)
{
    return NibbleToHexUpper(nibble).toLower();
}

void ByteToHexLower(QChar* output, std::uint8_t byte)
{
    output[0] = NibbleToHexLower(byte >> 4);
    output[1] = NibbleToHexLower(byte);
}

void BytesToHexLower(QChar* output, ByteSpan bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i)
        ByteToHexLower(output + 2 * i, bytes[i]);
}

QString BytesToHexLowerString(ByteSpan bytes)
{
    return BytesToHexString(bytes).toLower();
}

QString BytesToHexUpperSpaced(ByteSpan bytes)
{
    constexpr qsizetype kCharactersPerByte = 3;
    QString text(kCharactersPerByte * std::ssize(bytes), ' ');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        ByteToHexUpper(text.data() + kCharactersPerByte * i, bytes[i]);
    return text;
}

QString BytesToHexLowerSpaced(ByteSpan bytes)
{
    return BytesToHexUpperSpaced(bytes).toLower();
}

QString BytesToPrintable(ByteSpan bytes)
{
    QString text;
    for (const std::uint8_t byte : bytes)
        text += byte >= ' ' && byte <= '~' ? QChar(byte) : QChar('.');
    return text;
}

QString HexStrToDecimalText(QStringView text)
{
    return QString::number(static_cast<std::int32_t>(HexStrToUInt(text)));
}
