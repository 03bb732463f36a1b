#include "platform/Folders.h"
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"

#include <QTextDocument>

#include <algorithm>

namespace fs = std::filesystem;

Outcome CKesodraw::SaveLineList(const QStringList& lines, const Path& path)
{
    QString text;
    for (const QString& line : lines)
        text += line + "\r\n";
    return WriteBufferToFile(platform::ToCp932(text), path);
}

std::optional<std::int64_t> CKesodraw::SaveEditLines(const QTextDocument* document, const Path& path)
{
    if (!document) {
        platform::Prompter().Tell("ﾌﾟﾛｸﾞﾗﾑ内部ｴﾗｰ2002/11/21");
        return std::nullopt;
    }
    const Bytes bytes = platform::ToCp932(document->toPlainText().replace('\n', "\r\n"));
    if (!WriteBufferToFile(bytes, path)) {
        platform::Prompter().Tell("ﾌｧｲﾙ作成ｼｽﾃﾑｴﾗｰ。");
        return std::nullopt;
    }
    return std::ssize(bytes);
}

std::optional<std::size_t> CKesodraw::ReadFileToBuffer(const Path& path, std::span<std::uint8_t> buffer)
{
    const platform::FileContents contents = platform::ReadFile(path, buffer.size());
    if (!contents)
        return std::nullopt;
    std::copy(contents.bytes.begin(), contents.bytes.end(), buffer.begin());
    return contents.bytes.size();
}

std::int64_t CKesodraw::GetFileSize(const Path& path)
{
    const std::optional<platform::FileStatus> status = platform::GetFileStatus(path);
    return status && FileExists(path) ? status->size : 0;
}

bool CKesodraw::FileExists(const Path& path)
{
    return static_cast<bool>(platform::ReadFileHead(path, 0));
}

bool CKesodraw::IsPathMissing(const Path& path)
{
    std::error_code ignored;
    return !fs::exists(fs::symlink_status(path, ignored));
}

bool CKesodraw::ShredFile(const Path& path)
{
    std::error_code ignored;
    if (!platform::OverwriteFile(path, 'S'))
        platform::Prompter().Tell(platform::PathText(path) + "のﾃﾞｰﾀが読み込めません");
    else if (fs::remove(path, ignored))
        return true;
    platform::Prompter().Tell(platform::PathText(path) + "のｼｭﾚｯﾀﾞｰに失敗しました。");
    return false;
}

Outcome CKesodraw::DumpText(int number, const QString& text)
{
    return DumpBytes(number, platform::ToCp932(text));
}

Outcome CKesodraw::DumpBytes(int number, ByteSpan bytes)
{
    return WriteBufferToFile(bytes, platform::WritableFolder() / (std::to_string(number) + ".txt"));
}
