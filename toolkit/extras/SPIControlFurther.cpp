#include "platform/Files.h"
#include "toolkit/SPIControl.h"

#include <QStringList>

#include <utility>

SpiStatus CSPIControl::LoadPictureFromFile(const Path& path, SpiPicture& picture) const
{
    if (path.empty())
        return SpiStatus::BadArgument;
    const platform::FileContents head = platform::ReadFileHead(path, spi::kHeadSize);
    if (!head)
        return SpiStatus::CannotRead;

    for (int index = 0; index < std::ssize(m_plugins); ++index) {
        const CSPICore& plugin = m_plugins[index];
        if (plugin.IsSupportedHeader(path, head.bytes) &&
            plugin.GetPictureFile(path, picture, m_progress) == spi::kSuccess) {
            plugin.GetPictureInfoFile(path, picture);
            m_lastIndex = index;
            return SpiStatus::Decoded;
        }
    }
    return SpiStatus::NoPlugin;
}

QString CSPIControl::BuildFilterString() const
{
    QStringList patterns;
    QString eachFormat;
    for (const SpiFormat& format : Formats()) {
        patterns.append(format.pattern);
        eachFormat += QString("%1 (%2)|%2|").arg(format.description, format.pattern);
    }
    QString filter = "全てのﾌｧｲﾙ(*.*)|*.*|JPEGﾌｧｲﾙ(*.jpg;*.jpeg)|*.jpg;*.jpeg|";
    if (!patterns.isEmpty())
        filter += "全ての読込可能画像|" + patterns.join(';') + '|' + eachFormat;
    return filter;
}

spi::ProgressCallback CSPIControl::SetProgressCallback(spi::ProgressCallback callback)
{
    return std::exchange(m_progress.callback, callback);
}

std::uint8_t CSPIControl::SetTypeMask(std::uint8_t mask)
{
    return std::exchange(m_typeMask, mask);
}
