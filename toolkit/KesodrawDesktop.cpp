/*
 * Starts programs, opens documents and asks for a folder through the desktop. An open request
 * without parameters goes to QDesktopServices; one with parameters becomes a detached process.
 */
#include "platform/Prompter.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"
#include "toolkit/Settings.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

bool CKesodraw::RunCommandLine(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool CKesodraw::ShellOpen(const QUrl& target)
{
    return ShellExecuteOpen(target, {});
}

bool CKesodraw::ShellExecuteOpen(const QUrl& target, const QStringList& parameters)
{
    if (parameters.isEmpty())
        return QDesktopServices::openUrl(target);
    // Parameters can only go to a program, so a target that is not a local file fails here.
    return target.isLocalFile() && RunCommandLine(target.toLocalFile(), parameters);
}

std::optional<Path> CKesodraw::BrowseForFolder(const QString& title)
{
    const std::optional<Path> folder = platform::Prompter().ChooseFolder(title, BrowseCallback());
    // Joining an empty name ends the chosen folder with a separator.
    return folder ? std::optional(*folder / "") : std::nullopt;
}

Path CKesodraw::BrowseCallback()
{
    return platform::PathFromText(settings::kSearchFolder.Read());
}
