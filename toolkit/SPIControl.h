#pragma once

#include "toolkit/SPICore.h"

#include <atomic>

enum class SpiStatus { Decoded = 0, NoPlugin = 2, CannotRead = 6, BadArgument = 8 };

/// The plug-in host: it loads the plug-ins of a folder and decodes through the first that succeeds. Several
/// threads may use its const operations at once.
class CSPIControl {
public:
    virtual ~CSPIControl() = default;

    /// Adds every *.spi of the folder, in name order, that is of an accepted type and whose name is not held
    /// yet. Returns how many were added.
    int LoadPlugins(const Path& folder);
    std::span<const CSPICore> Plugins() const { return m_plugins; }
    std::span<CSPICore> Plugins() { return m_plugins; }
    /// Of all enabled plug-ins.
    int GetFormatCount() const;

    /// A decoded picture is sound, and has the information of the plug-in that made it.
    SpiStatus LoadPictureFromMemory(ByteSpan data, SpiPicture& picture) const;
    /// The plug-in that decoded last; -1 before any has.
    int LastIndex() const { return m_lastIndex; }

    // ---- Operations that the program itself does not use (extras/SPIControlFurther.cpp) ----

    /// Tries only the plug-ins that say they can read the file.
    SpiStatus LoadPictureFromFile(const Path& path, SpiPicture& picture) const;
    /// A file chooser's filter, with the formats of the plug-ins.
    QString BuildFilterString() const;
    /// Returns the previous callback.
    spi::ProgressCallback SetProgressCallback(spi::ProgressCallback callback);
    /// Chooses the CSPICore::TypeBit values that LoadPlugins accepts. Returns the previous mask.
    std::uint8_t SetTypeMask(std::uint8_t mask);

protected:
    /// Tells a derived class of each plug-in that is added; `count` includes it.
    virtual void OnPluginLoaded(const Path& /*fileName*/, int /*count*/) {}

private:
    bool Holds(const Path& fileName) const;
    std::vector<SpiFormat> Formats() const;

    std::vector<CSPICore> m_plugins;
    SpiProgress m_progress;
    std::uint8_t m_typeMask = CSPICore::kImport;
    mutable std::atomic<int> m_lastIndex = -1;
};
