#pragma once

// The program's usual messages, questions and file choices, on top of the installed prompter.

#include "dialogs/Texts.h"
#include "platform/Files.h"

#include <optional>

class QWidget;

void ShowMessage(const QString& text);
/// Shows the message, then gives the focus to the field at fault.
void RefuseField(QWidget& field, const QString& text);
/// With OK and Cancel; true for OK.
bool Confirm(const QString& question);
/// With Yes and No; true for Yes.
bool AskYesNo(const QString& question);

std::optional<Path> ChooseFileToOpen(const QString& title, const QString& filter);
std::optional<Path> ChooseJpegToSave(const QString& title = texts::kSaveAsTitle);

/// Tells the user of a failure, with the file and the reason: "`what`\n<path>\n<reason>".
void ReportFileError(const QString& what, const Path& path, const QString& reason);
/// Passes on whether a file was read, and tells the user when it was not: with `cannotOpen` if it did not
/// open.
bool CheckRead(const platform::FileContents& contents, const Path& path, const QString& cannotOpen);
/// Passes on whether a save succeeded, and tells the user when it did not.
bool CheckSaved(const Outcome& saved, const Path& path);
/// Asks for a name and saves under it. Nothing comes back after Cancel, or after a failure, which is
/// reported.
std::optional<Path> SaveJpegAs(ByteSpan jpeg);
