#pragma once

#include "app/DocumentViews.h"
#include "app/HexLayout.h"

#include <QAbstractScrollArea>

class CArdelinDoc;
class CCommands;

/// The right pane: the opened bytes as a hex dump with the cursor, the selection and the JPEG markers, beside
/// a strip that maps the whole file.
class CBinaryView : public QAbstractScrollArea, public IDocumentView {
public:
    CBinaryView(CArdelinDoc& document, CCommands& commands);

    void OnDataChanged(BinaryReset code) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// How a character is drawn; an invalid background is transparent.
    struct Ink {
        QColor text = Qt::black;
        QColor background = {};

        bool operator==(const Ink&) const = default;
    };

    void CalcLayout();
    void RebuildView();
    void KeepCursorVisible();
    void Redraw();
    int FirstRow() const;

    void DrawHexDump(QPainter& painter) const;
    void DrawStrip(QPainter& painter) const;
    void DrawRow(QPainter& painter, int line, ByteRange row) const;
    void MarkRow(std::span<Ink> pairs, ByteRange row) const;
    void DrawCells(QPainter& painter, int column, int line, const QString& text, const Ink& ink) const;

    CArdelinDoc& m_document;
    CCommands& m_commands;
    CHexLayout m_layout;
    QFont m_font;
    bool m_fontFitsCells;
};
