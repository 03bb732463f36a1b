#pragma once

#include "dialogs/DocumentHost.h"

#include <QWidget>

/// A framed area that shows a picture, fitted and centred on a light pink ground. It keeps only what it
/// shows.
class CFittedPreview : public QWidget {
public:
    explicit CFittedPreview(QSize size);

    void ShowPicture(PixelView picture);
    /// Decodes as the document does. When that fails, the result is false and the last picture stays.
    bool ShowJpeg(ByteSpan data, const IDocumentHost& host);
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_canvas;
};
