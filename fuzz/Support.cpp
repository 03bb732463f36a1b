#include "fuzz/Support.h"

#include "platform/Folders.h"
#include "platform/JpegCodec.h"
#include "platform/Text.h"

#include <QTemporaryDir>

#include <numeric>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const QTemporaryDir root;
    platform::RedirectFolders(platform::PathFromText(root.path()));
    for (const char* name : {"exif_inf.pdt", "nok_code.pdt"})
        std::filesystem::copy(Path(ARDELIN_PROGRAM_FOLDER) / name, platform::ProgramFolder());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz({data, size});
    return 0;
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

std::size_t TakeNumber(ByteSpan& input, int bytes)
{
    std::size_t number = 0;
    for (int i = 0; i < bytes && !input.empty(); ++i) {
        number = number << 8 | input.front();
        input = input.subspan(1);
    }
    return number;
}

bool IsLarge(ByteSpan jpeg)
{
    constexpr int kMostPixels = 1 << 16;
    const std::optional<platform::JpegInfo> info = platform::ReadJpegInfo(jpeg);
    return info && info->width * info->height > kMostPixels;
}

void ReadPixels(PixelView picture)
{
    [[maybe_unused]] static volatile int sum;
    for (int y = 0; y < picture.height; ++y)
        sum = std::accumulate(picture.Row(y).begin(), picture.Row(y).end(), 0);
}
