// Input: a JPEG. Every way to decode it must give one verdict and one picture.

#include "fuzz/Support.h"
#include "toolkit/ImageFunc.h"

#include <algorithm>

void Fuzz(ByteSpan input)
{
    if (IsLarge(input))
        return;
    IplImageHeader picture;
    CImageData record;
    const bool decodes = CImageFunc::DecodeIjlIpl(input, picture);
    ReadPixels(CImageFunc::ViewOf(picture));
    Require(CImageFunc::TestDecodeIjl(input) == decodes);
    Require(CImageFunc::DecodeIjlImageData(input, record) == decodes);
    if (!decodes)
        return;

    CImageFunc::MakeTrueColour(record);
    for (int y = 0; y < record.height; ++y)
        Require(std::ranges::equal(record.View().Row(y), CImageFunc::ViewOf(picture).Row(y)));
}
