#include "platform/Files.h"
#include "platform/Folders.h"
#include "toolkit/ImageFunc.h"

using platform::DecodeStatus;
using platform::JpegInfo;
using platform::PixelTarget;

CImageFunc::CImageFunc()
{
    auto host = std::make_shared<CSPIControl>();
    // Never the current folder: among recovered files, a library is code that nobody chose to run.
    host->LoadPlugins(platform::ProgramFolder());
    m_pluginHost = std::move(host);
}

bool CImageFunc::DecodeToImageData(ByteSpan data, CImageData& image, Codec codec, bool* filledRows) const
{
    if (codec == Codec::BuiltIn)
        return DecodeIjlImageData(data, image, filledRows);
    if (filledRows)
        *filledRows = false;
    return DecodeSusie(data, image);
}

DecodeStatus CImageFunc::DecodeToIplStatus(ByteSpan data, IplImageHeader& slot, Codec codec) const
{
    if (codec == Codec::BuiltIn)
        return DecodeIjlIplStatus(data, slot);
    return DecodeSusieIpl(data, slot) ? DecodeStatus::Decoded : DecodeStatus::BadData;
}

bool CImageFunc::DecodeToIpl(ByteSpan data, IplImageHeader& slot, Codec codec) const
{
    return codec == Codec::BuiltIn ? DecodeIjlIpl(data, slot) : DecodeSusieIpl(data, slot);
}

bool CImageFunc::DecodeIjlImageData(ByteSpan data, CImageData& image, bool* filledRows)
{
    image.FreeHandles();
    const auto provideTarget = [&image](const JpegInfo& info) {
        const int bytesPerPixel = std::max(info.channels, PixelView::kChannels);
        image.Allocate(info.width, info.height, 8 * bytesPerPixel);
        return PixelTarget{image.pixels.data(), image.Stride(), bytesPerPixel};
    };
    return platform::DecodeJpeg(data, provideTarget, filledRows) == DecodeStatus::Decoded;
}

DecodeStatus CImageFunc::DecodeIjlIplStatus(ByteSpan data, IplImageHeader& slot)
{
    return platform::DecodeJpeg(data, [&slot](const JpegInfo& info) {
        CreateIplImage(slot, info.width, info.height);
        return PixelTarget{slot.bits(), slot.bytesPerLine()};
    });
}

bool CImageFunc::DecodeIjlIpl(ByteSpan data, IplImageHeader& slot)
{
    return DecodeIjlIplStatus(data, slot) == DecodeStatus::Decoded;
}

bool CImageFunc::TestDecodeIjl(ByteSpan data)
{
    return platform::CheckJpeg(data) == DecodeStatus::Decoded;
}

bool CImageFunc::TestDecodeFile(const Path& path)
{
    return TestDecodeIjl(platform::ReadFile(path).bytes);
}

bool CImageFunc::DecodeSusie(ByteSpan data, CImageData& image) const
{
    image.FreeHandles();
    SpiPicture picture;
    return m_pluginHost->LoadPictureFromMemory(data, picture) == SpiStatus::Decoded &&
           image.Adopt(std::move(picture));
}

bool CImageFunc::DecodeSusieIpl(ByteSpan data, IplImageHeader& slot) const
{
    CImageData image;
    if (!DecodeSusie(data, image) || !image.HasKnownDepth())
        return false;
    IplImageHeader picture = ToIpl(image);
    if (picture.isNull())
        return false;
    slot = std::move(picture);
    return true;
}

void CImageFunc::CreateIplImage(IplImageHeader& slot, int width, int height)
{
    const bool canBeReused =
        slot.size() == QSize(width, height) && slot.format() == QImage::Format_BGR888 && slot.isDetached();
    if (!canBeReused) {
        ReleaseIplImage(slot);
        slot = IplImageHeader(width, height, QImage::Format_BGR888);
    }
    std::fill_n(slot.bits(), slot.sizeInBytes(), 255);
}

void CImageFunc::ReleaseIplImage(IplImageHeader& slot)
{
    slot = IplImageHeader();
}
