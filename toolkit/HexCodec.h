#pragma once

// Hex text: two upper-case digits for each byte, the high half first, with nothing in between. The readers
// accept lower case too, and count any other character as the digit 0.

#include "platform/Types.h"

int HexDigitValue(QChar character);
/// The value of the last eight characters at most.
std::uint32_t HexStrToUInt(QStringView text);
std::uint8_t HexPairToByte(QChar high, QChar low);
/// A last character without a partner is ignored.
Bytes HexTextToBytes(QStringView text);

QChar NibbleToHexUpper(int nibble);
/// Writes two characters.
void ByteToHexUpper(QChar* output, std::uint8_t byte);
/// Writes two characters for each byte, and no terminator.
void BytesToHexUpper(QChar* output, ByteSpan bytes);
QString BytesToHexString(ByteSpan bytes);
