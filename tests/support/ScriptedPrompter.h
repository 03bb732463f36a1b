#pragma once

#include "platform/Prompter.h"

#include <deque>

/// Answers the program's prompts from a script, in order. A prompt that is not the next in the script, or a
/// script that is not used up, fails the test; nothing ever blocks. Each expected text need only be part of
/// the real one.
class CScriptedPrompter : public platform::IPrompter {
public:
    static constexpr std::nullopt_t kCancel = std::nullopt;

    ~CScriptedPrompter() override;

    void ExpectMessage(const QString& text);
    void ExpectQuestion(const QString& text, bool agree);
    void ExpectOpen(const QString& title, std::optional<Path> answer);
    void ExpectSave(const QString& title, std::optional<Path> answer);
    void ExpectFolder(const QString& title, std::optional<Path> answer);
    bool IsUsedUp() const { return m_script.empty(); }

    /// From now on, prompts beyond the script are declined without failing the test.
    void DeclineTheRest() { m_declineTheRest = true; }

    void Tell(const QString& text) override;
    bool Ask(const QString& text, platform::Answers answers) override;
    std::optional<Path> ChooseFileToOpen(const platform::FileRequest& request) override;
    std::optional<Path> ChooseFileToSave(const platform::FileRequest& request) override;
    std::optional<Path> ChooseFolder(const QString& title, const Path& start) override;

private:
    struct Step {
        std::string_view kind;
        QString text;
        std::optional<Path> answer; ///< For a question, any path means yes.
    };

    std::optional<Path> Answer(std::string_view kind, const QString& text);

    std::deque<Step> m_script;
    bool m_declineTheRest = false;
    platform::CPrompterScope m_installed{*this};
};
