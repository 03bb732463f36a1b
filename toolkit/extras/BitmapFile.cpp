#include "toolkit/extras/BitmapFile.h"

#include "platform/Files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

CBitmapFile::LoadStatus CBitmapFile::LoadFromFile(const Path& path)
{
    const Bytes bytes = platform::ReadFile(path).bytes;
    QBuffer file;
    file.setData(QByteArrayView(bytes).toByteArray());
    return Load(file);
}

CBitmapFile::LoadStatus CBitmapFile::LoadFromResource(const QString& name)
{
    QFile resource(":/" + name);
    return Load(resource);
}

CBitmapFile::LoadStatus CBitmapFile::Load(QIODevice& source)
{
    m_bitmap = QImage();
    if (!source.open(QIODevice::ReadOnly) || source.peek(2) != "BM")
        return LoadStatus::NotLoaded;
    QImageReader reader(&source, "BMP");
    if (reader.size().isEmpty())
        return LoadStatus::NoDescription;
    m_bitmap = reader.read();
    return m_bitmap.isNull() ? LoadStatus::NotLoaded : LoadStatus::Loaded;
}

CBitmapFile::DrawStatus CBitmapFile::Draw(QPainter& painter, QPoint point,
                                          QPainter::CompositionMode operation) const
{
    if (!painter.isActive())
        return DrawStatus::NoDevice;
    painter.save();
    painter.setCompositionMode(operation);
    painter.drawImage(point, m_bitmap);
    painter.restore();
    return DrawStatus::Drawn;
}
