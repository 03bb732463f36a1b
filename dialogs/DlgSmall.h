#pragma once

#include "dialogs/DocumentHost.h"
#include "dialogs/ToolWindow.h"

class CExifReader;

/// Shows the thumbnail that the camera stored in the opened file, often the only undamaged view of the
/// picture, and saves it as a file of its own.
class CDlgSmall : public CToolWindow {
public:
    CDlgSmall(IDocumentHost& host, CExifReader& exifReader, QWidget* parent);
    ~CDlgSmall() override;

    /// Shows the thumbnail of the host's data, or none. Returns the length field of the EXIF segment, which a
    /// damaged file may overstate; 0 for a file without one.
    int UpdateThumbnail();

    /// A line of width 1 leaves out its last point. The painter is left as it was.
    static void DrawLine(QPainter& painter, QPoint from, QPoint to, const QColor& colour, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool ExtractThumbnail(ByteSpan jpeg);
    void DrawThumbnail(QPainter& painter) const;
    void OnSaveThumbnail();

    IDocumentHost& m_host;
    CExifReader& m_exifReader;
    QPushButton* m_saveButton;
    QLayout* m_topRow;
    /// The thumbnail as the file holds it, and decoded; both are empty when there is none.
    Bytes m_jpeg;
    IplImageHeader m_thumbnail;
};
