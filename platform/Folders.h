#pragma once

// Where the program finds its own files and where it may write.

#include "platform/Types.h"

#include <optional>

namespace platform {

/// The folder of the executable, with the data files, the help, the plug-ins and the calendar module.
Path ProgramFolder();

/// Where work files and logs go: the program folder, or the user's data folder when that cannot be written.
Path WritableFolder();

/// Creates the trash folder in the user's home if need be, and gives it. Nothing when there can be none.
std::optional<Path> ProvideHomeTrash();

/// Moves the program folder ("program"), both profiles and the trash into `root`, so that a test or a
/// measurement leaves no trace. Call it while no other thread runs.
void RedirectFolders(const Path& root);

} // namespace platform
