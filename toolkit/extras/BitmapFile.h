#pragma once

#include "platform/Types.h"

#include <QImage>
#include <QPainter>

/// A bitmap from a BMP file or from the program's resources, which can draw itself.
class CBitmapFile {
public:
    enum class LoadStatus { Loaded = 0, NotLoaded = 4, NoDescription = 8 };
    enum class DrawStatus { Drawn = 0, NoDevice = 2 };

    CBitmapFile() = default;
    explicit CBitmapFile(const Path& path) { LoadFromFile(path); }
    explicit CBitmapFile(const QString& resourceName) { LoadFromResource(resourceName); }

    /// A failure leaves the object empty. NoDescription is a bitmap whose header gives no size.
    LoadStatus LoadFromFile(const Path& path);
    /// The name is that below ":/".
    LoadStatus LoadFromResource(const QString& name);

    DrawStatus Draw(QPainter& painter, QPoint point,
                    QPainter::CompositionMode operation = QPainter::CompositionMode_Source) const;
    /// A copy of it outlives this object.
    const QImage& GetHandle() const { return m_bitmap; }

private:
    LoadStatus Load(QIODevice& source);

    QImage m_bitmap;
};
