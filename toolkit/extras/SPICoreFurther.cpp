#include "platform/Files.h"
#include "toolkit/SPICore.h"

#include <algorithm>
#include <array>

namespace {
/// Some transfer programs put a header of this size in front of a file.
constexpr int kWrapperSize = 128;
} // namespace

std::optional<QString> CSPICore::GetExtension(int index) const
{
    if (index < 0 || index >= std::ssize(m_formats))
        return std::nullopt;
    return m_formats[index].pattern;
}

std::optional<QString> CSPICore::GetDescription(int index) const
{
    return GetExtension(index) ? std::optional(m_formats[index].description) : std::nullopt;
}

bool CSPICore::HasExport(int number) const
{
    const std::array found = {
        m_entries.getPluginInfo != nullptr,    m_entries.isSupported != nullptr,
        m_entries.getPictureInfo != nullptr,   m_entries.getPicture != nullptr,
        m_entries.getPreview != nullptr,       m_entries.getArchiveInfo != nullptr,
        m_entries.getFileInfo != nullptr,      m_entries.getFile != nullptr,
        m_entries.configurationDlg != nullptr,
    };
    return number >= 1 && number <= std::ssize(found) && found[number - 1];
}

bool CSPICore::IsSupportedHeader(const Path& path, ByteSpan head) const
{
    std::array<std::uint8_t, spi::kHeadSize> padded = {};
    std::copy_n(head.begin(), std::min(head.size(), padded.size()), padded.begin());
    return m_entries.isSupported && m_entries.isSupported(path.c_str(), padded.data()) != 0;
}

bool CSPICore::IsSupportedFile(const Path& path) const
{
    const platform::FileContents head = platform::ReadFileHead(path, spi::kHeadSize);
    return head && IsSupportedHeader(path, head.bytes);
}

int CSPICore::GetPictureFile(const Path& path, SpiPicture& picture, SpiProgress progress) const
{
    const auto decodeAt = [&](int offset) {
        return ReceivePicture(m_entries.getPicture, {path.c_str(), offset, spi::kFile}, picture, progress);
    };
    const int result = decodeAt(0);
    return result == spi::kSuccess || result == spi::kCancelled ? result : decodeAt(kWrapperSize);
}

int CSPICore::GetPictureInfoFile(const Path& path, SpiPicture& picture) const
{
    const int result = ReceiveInfo({path.c_str(), 0, spi::kFile}, picture);
    return result == spi::kSuccess ? result : ReceiveInfo({path.c_str(), kWrapperSize, spi::kFile}, picture);
}

int CSPICore::CallGetPreview(SpiSource source, SpiPicture& picture, SpiProgress progress) const
{
    return ReceivePicture(m_entries.getPreview, source, picture, progress);
}

int CSPICore::CallGetArchiveInfo(SpiSource source, void** members) const
{
    return Call(m_entries.getArchiveInfo, source.data, source.extent, source.kind, members);
}

int CSPICore::CallGetFileInfo(SpiSource source, const char* memberName, void* member) const
{
    return Call(m_entries.getFileInfo, source.data, source.extent, memberName, source.kind, member);
}

int CSPICore::CallGetFile(SpiSource source, void* destination, SpiProgress progress) const
{
    return Call(m_entries.getFile, source.data, source.extent, destination, source.kind, progress.callback,
                progress.data);
}

int CSPICore::CallConfigurationDlg(void* parent, int function) const
{
    return Call(m_entries.configurationDlg, parent, function);
}
