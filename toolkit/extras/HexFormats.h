#pragma once

// Other ways than the program's own hex text (toolkit/HexCodec.h) to write bytes down.

#include "platform/Types.h"

QChar NibbleToHexLower(int nibble);
/// Writes two characters.
void ByteToHexLower(QChar* output, std::uint8_t byte);
/// Writes two characters for each byte, and no terminator.
void BytesToHexLower(QChar* output, ByteSpan bytes);
QString BytesToHexLowerString(ByteSpan bytes);

/// A space follows every byte, the last one too.
QString BytesToHexUpperSpaced(ByteSpan bytes);
QString BytesToHexLowerSpaced(ByteSpan bytes);

/// One character for each byte: printable ASCII as it is, else a dot.
QString BytesToPrintable(ByteSpan bytes);
/// The value of HexStrToUInt as a signed decimal number.
QString HexStrToDecimalText(QStringView text);
