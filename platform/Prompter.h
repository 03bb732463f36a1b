#pragma once

#include "platform/Types.h"

#include <optional>

namespace platform {

enum class Answers { OkCancel, YesNo };

struct FileRequest {
    QString title;
    /// Pairs of a description and its patterns: "Pictures|*.jpg;*.jpeg|Everything|*.*||". A save chooser adds
    /// the first pattern's extension to a name that has none.
    QString filter;
    Path proposal = {};
};

/// Every message box, file chooser and folder chooser of the program. GUI thread only; each call is modal.
class IPrompter {
public:
    virtual ~IPrompter() = default;

    virtual void Tell(const QString& text) = 0;
    /// True for OK or Yes.
    virtual bool Ask(const QString& text, Answers answers) = 0;
    virtual std::optional<Path> ChooseFileToOpen(const FileRequest& request) = 0;
    /// Asks before an existing file is chosen.
    virtual std::optional<Path> ChooseFileToSave(const FileRequest& request) = 0;
    virtual std::optional<Path> ChooseFolder(const QString& title, const Path& start) = 0;
};

/// The prompter that is installed: real windows in the program, a script in a test.
IPrompter& Prompter();

/// Installs a prompter for the life of this object.
class CPrompterScope {
public:
    explicit CPrompterScope(IPrompter& prompter);
    ~CPrompterScope();
    CPrompterScope(const CPrompterScope&) = delete;
    CPrompterScope& operator=(const CPrompterScope&) = delete;

private:
    IPrompter* m_previous;
};

} // namespace platform
