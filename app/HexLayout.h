#pragma once

#include "platform/Types.h"

#include <QPoint>
#include <QSize>

#include <optional>

/// The geometry and the text of the hex dump, for one size of the view and one length of the data.
class CHexLayout {
public:
    static constexpr QSize kCell{5, 10};
    static constexpr int kTextOrigin = 60;
    static constexpr int kHeaderLines = 2;
    /// The character at which a line's first hex pair stands; each byte takes kCharactersPerByte.
    static constexpr int kFirstHexColumn = 11;
    static constexpr int kCharactersPerByte = 3;

    explicit CHexLayout(QSize client = {0, 0}, int dataLength = 0);

    int BytesPerRow() const { return m_bytesPerRow; }
    /// The data rows that fit below the header.
    int PageRows() const;
    int TotalRows() const;

    /// The extent of the whole strip, in rows: a step of the scroll bar is one row, so that every row can be
    /// shown.
    int ScrollExtent() const;
    int ScrollPage() const;
    /// The row at the top for a position of the scroll bar; always one of the data.
    int FirstRowAt(int scrollPosition) const;
    /// The pixels from the view's left edge to the end of the sum, the last digit that a line shows.
    int LineWidth() const;

    /// The bytes of a row; none beyond the data.
    ByteRange BytesOfRow(int row) const;
    /// The byte whose hex pair is drawn at a point of the view.
    std::optional<int> ByteAt(QPoint point, int firstRow) const;

    QString ColumnHeader() const;
    QString Ruler() const;
    QString RowText(std::size_t address, ByteSpan bytes) const;

private:
    int m_dataLength;
    int m_bytesPerRow;
    int m_rowsThatFit;
};
