#pragma once

#include "platform/Prompter.h"

/// The prompter of the running program: real message boxes and choosers, in front of the active window.
class CWindowPrompter : public platform::IPrompter {
public:
    void Tell(const QString& text) override;
    bool Ask(const QString& text, platform::Answers answers) override;
    std::optional<Path> ChooseFileToOpen(const platform::FileRequest& request) override;
    std::optional<Path> ChooseFileToSave(const platform::FileRequest& request) override;
    std::optional<Path> ChooseFolder(const QString& title, const Path& start) override;
};
