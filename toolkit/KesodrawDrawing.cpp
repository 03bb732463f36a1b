/*
 * Draws text at a point, with or without a background, and restores the painter's state
 * afterwards.
 */
#include "toolkit/Kesodraw.h"

#include <QPainter>

void CKesodraw::DrawTextLogFont(QPainter& painter, QPoint point, const QString& text, const QFont& font,
                                const QColor& colour)
{
    DrawTextFont(painter, point, text, font, colour, QColor());
}

void CKesodraw::DrawTextFont(QPainter& painter, QPoint point, const QString& text, const QFont& font,
                             const QColor& colour, const QColor& background)
{
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.setBackground(background);
    // An invalid colour, as DrawTextLogFont passes, means no background.
    painter.setBackgroundMode(background.isValid() ? Qt::OpaqueMode : Qt::TransparentMode);
    // drawText expects the baseline; adding the ascent of the font set above makes the point the
    // top of the text.
    painter.drawText(point + QPoint(0, painter.fontMetrics().ascent()), text);
    painter.restore();
}
