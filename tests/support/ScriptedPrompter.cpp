/*
 * Replaces the user with a queue of expected prompts. The Expect methods append steps; each prompt
 * the program shows goes through Answer, which compares it with the front step, removes that step
 * and returns its reply. Steps left over are reported by the destructor, which runs while the test
 * that owns the prompter can still fail.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace {
// These serve both to compare the kinds and to name them in failure messages.
constexpr std::string_view kMessage = "message";
constexpr std::string_view kQuestion = "question";
constexpr std::string_view kOpen = "open chooser";
constexpr std::string_view kSave = "save chooser";
constexpr std::string_view kFolder = "folder chooser";
} // namespace

CScriptedPrompter::~CScriptedPrompter()
{
    for (const Step& step : m_script)
        ADD_FAILURE() << "never shown: " << step.kind << ' ' << step.text.toStdString();
}

void CScriptedPrompter::ExpectMessage(const QString& text)
{
    m_script.push_back({kMessage, text, kCancel});
}

void CScriptedPrompter::ExpectQuestion(const QString& text, bool agree)
{
    // Yes is an optional that holds an empty path, no is an empty optional; Ask looks only at
    // whether there is a value.
    m_script.push_back({kQuestion, text, agree ? std::optional(Path()) : kCancel});
}

void CScriptedPrompter::ExpectOpen(const QString& title, std::optional<Path> answer)
{
    m_script.push_back({kOpen, title, std::move(answer)});
}

void CScriptedPrompter::ExpectSave(const QString& title, std::optional<Path> answer)
{
    m_script.push_back({kSave, title, std::move(answer)});
}

void CScriptedPrompter::ExpectFolder(const QString& title, std::optional<Path> answer)
{
    m_script.push_back({kFolder, title, std::move(answer)});
}

void CScriptedPrompter::Tell(const QString& text)
{
    Answer(kMessage, text);
}

bool CScriptedPrompter::Ask(const QString& text, platform::Answers)
{
    return Answer(kQuestion, text).has_value();
}

std::optional<Path> CScriptedPrompter::ChooseFileToOpen(const platform::FileRequest& request)
{
    return Answer(kOpen, request.title);
}

std::optional<Path> CScriptedPrompter::ChooseFileToSave(const platform::FileRequest& request)
{
    return Answer(kSave, request.title);
}

std::optional<Path> CScriptedPrompter::ChooseFolder(const QString& title, const Path&)
{
    return Answer(kFolder, title);
}

std::optional<Path> CScriptedPrompter::Answer(std::string_view kind, const QString& text)
{
    // A prompt that does not match leaves the step in place, so a later one can still meet it. An
    // empty expected text matches every prompt of its kind.
    if (m_script.empty() || m_script.front().kind != kind || !text.contains(m_script.front().text)) {
        if (!m_declineTheRest)
            ADD_FAILURE() << "unexpected " << kind << ' ' << text.toStdString();
        return kCancel;
    }
    // Moved out first, because pop_front destroys the step.
    std::optional<Path> answer = std::move(m_script.front().answer);
    m_script.pop_front();
    return answer;
}
