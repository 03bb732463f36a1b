#pragma once

#include "dialogs/DocumentHost.h"

#include <QWidget>

/// A framed area that shows a picture, fitted and centred on a light pink ground. It keeps only what it
/// shows.
class CFittedPreview : public QWidget {
public:
    explicit CFittedPreview(QSize size);

    void ShowPicture(PixelView picture);
    /// Draws only the `rows` of a picture that differs from the one shown in those rows alone.
    void ShowRows(PixelView picture, RowRange rows);
    /// Decodes as the document does. When that fails, the result is false and the last picture stays.
    bool ShowJpeg(ByteSpan data, const IDocumentHost& host);
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_canvas;
    QSize m_pictureSize; ///< Of the picture shown; empty while there is none.
    QRect m_pictureArea; ///< Where it lies on the canvas.
};
