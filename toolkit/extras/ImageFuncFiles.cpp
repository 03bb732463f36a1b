#include "toolkit/ImageFunc.h"
#include "toolkit/Kesodraw.h"

#include <QBuffer>

bool CImageFunc::LoadFileSusie(const Path& path, CImageData& image) const
{
    image.FreeHandles();
    SpiPicture picture;
    return m_pluginHost->LoadPictureFromFile(path, picture) == SpiStatus::Decoded &&
           image.Adopt(std::move(picture));
}

Outcome CImageFunc::SaveIplAsBmp(const IplImageHeader& picture, const Path& path)
{
    QBuffer file;
    if (!picture.save(&file, "BMP"))
        return Outcome::Failure("画像を変換できません");
    return WriteRawFile(Bytes(file.data().begin(), file.data().end()), path);
}

Outcome CImageFunc::SaveImageDataAsBmp(const CImageData& image, const Path& path)
{
    return SaveIplAsBmp(ToIpl(image), path);
}

Outcome CImageFunc::WriteRawFile(ByteSpan bytes, const Path& path)
{
    return CKesodraw::WriteBufferToFile(bytes, path);
}
