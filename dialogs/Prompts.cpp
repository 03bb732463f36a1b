#include "dialogs/Prompts.h"

#include "platform/Prompter.h"
#include "platform/Text.h"
#include "toolkit/Kesodraw.h"

#include <QWidget>

void ShowMessage(const QString& text)
{
    platform::Prompter().Tell(text);
}

void RefuseField(QWidget& field, const QString& text)
{
    ShowMessage(text);
    field.setFocus(Qt::TabFocusReason);
}

bool Confirm(const QString& question)
{
    return platform::Prompter().Ask(question, platform::Answers::OkCancel);
}

bool AskYesNo(const QString& question)
{
    return platform::Prompter().Ask(question, platform::Answers::YesNo);
}

std::optional<Path> ChooseFileToOpen(const QString& title, const QString& filter)
{
    return platform::Prompter().ChooseFileToOpen({title, filter});
}

std::optional<Path> ChooseJpegToSave(const QString& title)
{
    return platform::Prompter().ChooseFileToSave({title, "JPEGﾌｧｲﾙ(*.jpg)|*.jpg|全ﾌｧｲﾙ(*.*)|*.*||"});
}

void ReportFileError(const QString& what, const Path& path, const QString& reason)
{
    ShowMessage(what + '\n' + platform::PathText(path) + '\n' + reason);
}

bool CheckRead(const platform::FileContents& contents, const Path& path, const QString& cannotOpen)
{
    if (contents.error == platform::ReadError::CannotOpen)
        ShowMessage(cannotOpen);
    else if (!contents)
        ReportFileError("ﾌｧｲﾙを読み込めません。", path, contents.reason);
    return static_cast<bool>(contents);
}

bool CheckSaved(const Outcome& saved, const Path& path)
{
    if (!saved)
        ReportFileError("ﾌｧｲﾙを保存できません。", path, saved.reason);
    return saved.ok;
}

std::optional<Path> SaveJpegAs(ByteSpan jpeg)
{
    std::optional<Path> path = ChooseJpegToSave();
    if (path && !CheckSaved(CKesodraw::WriteBufferToFile(jpeg, *path), *path))
        path.reset();
    return path;
}
