/*
 * Keeps a list of loaded plug-ins and offers a picture's bytes to them in the order of loading
 * until one decodes it. LoadPlugins fills the list, whose positions are also the values that
 * LastIndex reports. The format count is asked anew from the enabled plug-ins each time.
 */
#include "toolkit/SPIControl.h"

#include "platform/Files.h"
#include "platform/Text.h"

#include <algorithm>

int CSPIControl::LoadPlugins(const Path& folder)
{
    int added = 0;
    for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
        const Path fileName = entry.path.filename();
        if (!platform::IsSameName(fileName.extension(), ".spi") || Holds(fileName))
            continue;
        CSPICore plugin;
        // The multi-picture bit does not count as a match by itself. With the initial mask, type
        // 0x81 is accepted through its import bit, while an archive plug-in of 0x82 is not.
        if (!plugin.Load(entry.path) || (plugin.GetType() & m_typeMask & ~CSPICore::kMultiPicture) == 0)
            continue;
        // The vector may move its elements here, so a span taken from Plugins() earlier must not
        // be used afterwards.
        m_plugins.push_back(std::move(plugin));
        ++added;
        OnPluginLoaded(fileName, static_cast<int>(m_plugins.size()));
    }
    return added;
}

int CSPIControl::GetFormatCount() const
{
    return static_cast<int>(Formats().size());
}

SpiStatus CSPIControl::LoadPictureFromMemory(ByteSpan data, SpiPicture& picture) const
{
    for (int index = 0; index < std::ssize(m_plugins); ++index) {
        if (m_plugins[index].GetPictureMem(data, picture, m_progress) == spi::kSuccess) {
            // Must follow GetPictureMem, which replaces the whole picture, information included.
            // Its result is ignored: a picture without information still counts as decoded.
            m_plugins[index].GetPictureInfoMem(data, picture);
            m_lastIndex = index;
            return SpiStatus::Decoded;
        }
    }
    return SpiStatus::NoPlugin;
}

bool CSPIControl::Holds(const Path& fileName) const
{
    return std::any_of(m_plugins.begin(), m_plugins.end(), [&fileName](const CSPICore& plugin) {
        return platform::IsSameName(plugin.GetFileName(), fileName);
    });
}

std::vector<SpiFormat> CSPIControl::Formats() const
{
    std::vector<SpiFormat> formats;
    for (const CSPICore& plugin : m_plugins) {
        if (!plugin.IsEnabled())
            continue;
        // Asks for formats from 0 until one is missing; GetFormat refuses an index of kMaxFormats,
        // so the loop ends for each plug-in.
        for (int index = 0; const std::optional<SpiFormat> format = plugin.GetFormat(index); ++index)
            formats.push_back(*format);
    }
    return formats;
}
