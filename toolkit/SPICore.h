#pragma once

#include "platform/SharedLibrary.h"
#include "platform/Types.h"
#include "toolkit/SpiPicture.h"

#include <optional>

struct SpiFormat {
    QString pattern;
    QString description;
};

struct SpiProgress {
    spi::ProgressCallback callback = nullptr;
    std::int32_t data = 0;
};

/// The input of a plug-in's function; see spi::SourceKind.
struct SpiSource {
    const void* data;
    std::int64_t extent;
    spi::SourceKind kind;
};

/// One plug-in library. An operation that returns an int passes on the plug-in's spi::Result, which is
/// kNotImplemented when the library lacks the function.
class CSPICore {
public:
    /// The bits of a plug-in's type.
    enum TypeBit : std::uint8_t {
        kImport = 0x01,
        kArchive = 0x02,
        kExport = 0x04,
        kConverter = 0x10,
        kExtension = 0x20,
        kMultiPicture = 0x80,
    };

    /// Ends the count for a plug-in that answers to every number.
    static constexpr int kMaxFormats = 256;

    /// Fails, and is empty then, for what is no library or has no GetPluginInfo.
    bool Load(const Path& path);
    void Unload();

    Path GetFileName() const { return m_modulePath.filename(); }
    /// The type as it was read at loading; 0 for an unknown one.
    std::uint8_t GetType() const { return m_type; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    /// Asks the plug-in for its type.
    std::uint8_t GetPluginType() const;
    /// Empty when there is no such text.
    QString CallGetPluginInfo(int number) const;
    /// Asks the plug-in for a format; nothing for one without a description.
    std::optional<SpiFormat> GetFormat(int index) const;

    /// Replaces `picture`. A bitmap that is not sound is a failure, whatever the plug-in says.
    int GetPictureMem(ByteSpan data, SpiPicture& picture, SpiProgress progress) const;
    /// Replaces the picture's information and text.
    int GetPictureInfoMem(ByteSpan data, SpiPicture& picture) const;

    // ---- Operations that the program itself does not use (extras/SPICoreFurther.cpp) ----

    std::optional<QString> GetExtension(int index) const;
    std::optional<QString> GetDescription(int index) const;
    /// Numbered from 1, in the order of SpiPlugin.h.
    bool HasExport(int number) const;

    bool IsSupportedHeader(const Path& path, ByteSpan head) const;
    bool IsSupportedFile(const Path& path) const;
    /// Tries the start of the file, then what follows a wrapper of 128 bytes.
    int GetPictureFile(const Path& path, SpiPicture& picture, SpiProgress progress) const;
    int GetPictureInfoFile(const Path& path, SpiPicture& picture) const;

    int CallGetPreview(SpiSource source, SpiPicture& picture, SpiProgress progress) const;
    int CallGetArchiveInfo(SpiSource source, void** members) const;
    int CallGetFileInfo(SpiSource source, const char* memberName, void* member) const;
    int CallGetFile(SpiSource source, void* destination, SpiProgress progress) const;
    int CallConfigurationDlg(void* parent, int function) const;

private:
    struct EntryPoints {
        decltype(&spi::GetPluginInfo) getPluginInfo = nullptr;
        decltype(&spi::IsSupported) isSupported = nullptr;
        decltype(&spi::GetPictureInfo) getPictureInfo = nullptr;
        decltype(&spi::GetPicture) getPicture = nullptr;
        decltype(&spi::GetPreview) getPreview = nullptr;
        decltype(&spi::GetArchiveInfo) getArchiveInfo = nullptr;
        decltype(&spi::GetFileInfo) getFileInfo = nullptr;
        decltype(&spi::GetFile) getFile = nullptr;
        decltype(&spi::ConfigurationDlg) configurationDlg = nullptr;
    };

    template <typename Function, typename... Arguments>
    static int Call(Function* function, Arguments... arguments)
    {
        return function ? function(arguments...) : spi::kNotImplemented;
    }

    static int ReceivePicture(decltype(&spi::GetPicture) decode, SpiSource source, SpiPicture& picture,
                              SpiProgress progress);
    int ReceiveInfo(SpiSource source, SpiPicture& picture) const;
    void ResolveEntryPoints();
    void ReadFormats();

    bool m_enabled = true;
    platform::CSharedLibrary m_module;
    Path m_modulePath;
    std::uint8_t m_type = 0;
    std::vector<SpiFormat> m_formats;
    EntryPoints m_entries;
};
