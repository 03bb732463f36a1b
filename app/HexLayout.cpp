/*
 * Works out where the rows and characters of the hex dump stand, and builds its lines as text. The
 * constructor turns the view's size into the bytes per row and the rows that fit; the other
 * methods compute from these and the data length and change nothing. The header, the rows and
 * ByteAt have to agree on the columns, or a point leads to the wrong byte.
 */
#include "app/HexLayout.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kLeastBytesPerRow = 16;
/// A line takes four characters for each byte, and these for the strip, the address and the sum, so that the
/// sum's last digit stays clear of the scroll bar.
constexpr int kOtherCharacters = 32;
constexpr int kStepsBeyondTheEnd = 10;

QString Hex(std::size_t value, int digits)
{
    // Cuts to the low digits as well as padding, so column 17 in one digit gives "1", and a sum
    // above FFFF would keep its last four digits.
    return QString::number(value, 16).toUpper().rightJustified(digits, '0').right(digits);
}

QChar CharacterOf(std::uint8_t byte)
{
    constexpr int kFirstKatakana = 0xA1;
    constexpr int kLastKatakana = 0xDF;
    if (byte >= kFirstKatakana && byte <= kLastKatakana)
        return QChar(u'｡' + byte - kFirstKatakana);
    return QLatin1Char(byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '.');
}

} // namespace

// A width of 640 gives 128 characters; less 32 leaves 96, which at 4 a byte makes 24 bytes. A view
// narrower than 480 still gets 16 bytes, and its lines run past the edge.
CHexLayout::CHexLayout(QSize client, int dataLength)
    : m_dataLength(dataLength),
      m_bytesPerRow(std::max(kLeastBytesPerRow,
                             (client.width() / kCell.width() - kOtherCharacters) / (kCharactersPerByte + 1))),
      m_rowsThatFit(client.height() / kCell.height())
{
}

int CHexLayout::PageRows() const
{
    return std::max(0, m_rowsThatFit - kHeaderLines);
}

int CHexLayout::TotalRows() const
{
    // Rounds up, so 33 bytes at 16 a row make 3 rows; the 64-bit sum cannot overflow for a length
    // near the int limit.
    return static_cast<int>((std::int64_t{m_dataLength} + m_bytesPerRow - 1) / m_bytesPerRow);
}

int CHexLayout::ScrollExtent() const
{
    return TotalRows() + kStepsBeyondTheEnd;
}

int CHexLayout::ScrollPage() const
{
    return m_rowsThatFit;
}

int CHexLayout::FirstRowAt(int scrollPosition) const
{
    // Without data TotalRows() - 1 is -1, and the outer max turns it into row 0.
    return std::max(0, std::min(scrollPosition, TotalRows() - 1));
}

int CHexLayout::LineWidth() const
{
    return kCell.width() * (kOtherCharacters + (kCharactersPerByte + 1) * m_bytesPerRow);
}

ByteRange CHexLayout::BytesOfRow(int row) const
{
    const auto startOf = [this](std::size_t r) {
        return std::min<std::size_t>(r * m_bytesPerRow, m_dataLength);
    };
    return {startOf(row), startOf(row + 1)};
}

std::optional<int> CHexLayout::ByteAt(QPoint point, int firstRow) const
{
    const int character = (point.x() - kTextOrigin) / kCell.width() - kFirstHexColumn;
    const int line = point.y() / kCell.height() - kHeaderLines;
    if (character < 0 || line < 0 || line >= PageRows())
        return std::nullopt;
    const ByteRange row = BytesOfRow(firstRow + line);
    // The blank after a pair counts as part of it. Past the last pair the index reaches row.end,
    // so the text column and the sum give nothing.
    const std::size_t index = row.begin + character / kCharactersPerByte;
    return index < row.end ? std::optional(static_cast<int>(index)) : std::nullopt;
}

QString CHexLayout::ColumnHeader() const
{
    QString pairs;
    QString digits;
    for (int column = 0; column < m_bytesPerRow; ++column) {
        pairs += Hex(column, 2) + ' ';
        digits += Hex(column, 1);
    }
    return "[ ADDR ] : " + pairs + ": " + digits + " : [SUM]";
}

QString CHexLayout::Ruler() const
{
    return "---------:-" + QString(kCharactersPerByte * m_bytesPerRow, '-') + ":-" +
           QString(m_bytesPerRow, '-') + "-:------";
}

QString CHexLayout::RowText(std::size_t address, ByteSpan bytes) const
{
    QString pairs;
    QString characters;
    for (const std::uint8_t byte : bytes) {
        pairs += Hex(byte, 2) + ' ';
        characters += CharacterOf(byte);
    }
    return Hex(address, 8) + " : " + pairs.leftJustified(kCharactersPerByte * m_bytesPerRow) + ": " +
           characters.leftJustified(m_bytesPerRow) + " : " +
           Hex(std::accumulate(bytes.begin(), bytes.end(), 0), 4) + ' ';
}
