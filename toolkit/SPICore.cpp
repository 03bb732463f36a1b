/*
 * Loads one plug-in library and wraps the C functions it exports. Load resolves the entry points
 * first, since the type and the formats are then read through them. Calls go through Call, which
 * answers for a function that the library lacks. The receiving methods hand the memory that the
 * plug-in returns to the SpiPicture, which owns it from then on.
 */
#include "toolkit/SPICore.h"

#include <array>

namespace {

constexpr int kTypeNumber = 0;

// The texts of a format come in pairs after the numbers 0 and 1: format 0 has its pattern at 2 and
// its description at 3, format 1 at 4 and 5.
constexpr int PatternNumber(int format)
{
    return 2 * format + 2;
}

constexpr int DescriptionNumber(int format)
{
    return 2 * format + 3;
}

// Only points at the caller's bytes, which must stay in place until the plug-in returns.
SpiSource SourceOf(ByteSpan data)
{
    return {data.data(), std::ssize(data), spi::kMemory};
}

} // namespace

bool CSPICore::Load(const Path& path)
{
    // A second Load starts from an empty state, so nothing of the former library remains if it
    // fails.
    Unload();
    m_module = platform::CSharedLibrary(path);
    ResolveEntryPoints();
    if (!m_entries.getPluginInfo) {
        Unload();
        return false;
    }
    m_modulePath = path;
    m_type = GetPluginType();
    ReadFormats();
    return true;
}

void CSPICore::Unload()
{
    // The entry points are cleared before the library is released, so none is left pointing into
    // it. The enabled flag is kept.
    m_entries = {};
    m_formats.clear();
    m_type = 0;
    m_modulePath.clear();
    m_module = {};
}

void CSPICore::ResolveEntryPoints()
{
    // The type of the function is deduced from the entry's pointer, so each name is resolved with
    // its own signature.
    const auto resolve = [this]<typename Function>(Function*& entry, const char* name) {
        entry = m_module.Resolve<Function>(name);
    };
    resolve(m_entries.getPluginInfo, "GetPluginInfo");
    resolve(m_entries.isSupported, "IsSupported");
    resolve(m_entries.getPictureInfo, "GetPictureInfo");
    resolve(m_entries.getPicture, "GetPicture");
    resolve(m_entries.getPreview, "GetPreview");
    resolve(m_entries.getArchiveInfo, "GetArchiveInfo");
    resolve(m_entries.getFileInfo, "GetFileInfo");
    resolve(m_entries.getFile, "GetFile");
    resolve(m_entries.configurationDlg, "ConfigurationDlg");
}

void CSPICore::ReadFormats()
{
    // Ends at the first empty pattern, whereas GetFormat judges by the description.
    for (int index = 0; index < kMaxFormats; ++index) {
        const QString pattern = CallGetPluginInfo(PatternNumber(index));
        if (pattern.isEmpty())
            break;
        m_formats.push_back({pattern, CallGetPluginInfo(DescriptionNumber(index))});
    }
}

std::uint8_t CSPICore::GetPluginType() const
{
    static constexpr std::pair<const char*, std::uint8_t> kTypes[] = {
        {"00IN", kImport},    {"00IM", kImport | kMultiPicture},
        {"00XN", kExport},    {"00XM", kExport | kMultiPicture},
        {"00AN", kArchive},   {"00AM", kArchive | kMultiPicture},
        {"00CN", kConverter}, {"00EN", kExtension},
    };
    const QString text = CallGetPluginInfo(kTypeNumber);
    for (const auto& [code, type] : kTypes) {
        // Only the start is compared, so text after the four characters does not matter. "00IM"
        // gives 0x01 | 0x80 = 0x81. An unknown code gives 0, which LoadPlugins rejects under every
        // mask.
        if (text.startsWith(code))
            return type;
    }
    return 0;
}

QString CSPICore::CallGetPluginInfo(int number) const
{
    constexpr int kBufferSize = 256;
    // The last byte is kept from the plug-in, so that the text always ends.
    std::array<char, kBufferSize + 1> buffer = {};
    // The count only tells whether there is a text; its end is found by the terminating zero.
    if (Call(m_entries.getPluginInfo, number, buffer.data(), kBufferSize) <= 0)
        return {};
    return QString::fromUtf8(buffer.data());
}

std::optional<SpiFormat> CSPICore::GetFormat(int index) const
{
    if (index < 0 || index >= kMaxFormats)
        return std::nullopt;
    const QString description = CallGetPluginInfo(DescriptionNumber(index));
    if (description.isEmpty())
        return std::nullopt;
    return SpiFormat{CallGetPluginInfo(PatternNumber(index)), description};
}

int CSPICore::GetPictureMem(ByteSpan data, SpiPicture& picture, SpiProgress progress) const
{
    return ReceivePicture(m_entries.getPicture, SourceOf(data), picture, progress);
}

int CSPICore::GetPictureInfoMem(ByteSpan data, SpiPicture& picture) const
{
    return ReceiveInfo(SourceOf(data), picture);
}

int CSPICore::ReceivePicture(decltype(&spi::GetPicture) decode, SpiSource source, SpiPicture& picture,
                             SpiProgress progress)
{
    // Both start as null, so a missing function, or one that sets neither, leaves nothing to take
    // over.
    spi::BitmapInfo* bitmap = nullptr;
    std::uint8_t* bits = nullptr;
    int result = Call(decode, source.data, source.extent, source.kind, &bitmap, &bits, progress.callback,
                      progress.data);
    // The old contents go first, then the picture takes both blocks before the result is judged.
    // What a failing plug-in has left is thus released below with the rest.
    picture = {};
    picture.bitmap.reset(bitmap);
    picture.bits.reset(bits);

    // Callers test the result alone, so a success with an unusable bitmap must become an error
    // here.
    if (result == spi::kSuccess && !picture.IsSound())
        result = spi::kUnknownFormat;
    if (result != spi::kSuccess)
        picture = {};
    return result;
}

int CSPICore::ReceiveInfo(SpiSource source, SpiPicture& picture) const
{
    // Cleared before the call, so that a plug-in without this function leaves empty information
    // and a null text pointer instead of those of an earlier picture.
    picture.info = {};
    const int result = Call(m_entries.getPictureInfo, source.data, source.extent, source.kind, &picture.info);
    // Ownership of the text passes to the picture whatever the result, and the previous text is
    // dropped.
    picture.text.reset(picture.info.text);
    return result;
}
