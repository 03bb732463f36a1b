#pragma once

// Where text crosses the program's border: file names and the code page 932 of the data and log files.

#include "platform/Types.h"

namespace platform {

/// For display only: a name that is not valid UTF-8 does not survive the way back.
QString PathText(const Path& path);
Path PathFromText(const QString& text);
/// Qt names files by QString, so it must not be handed a path that is not valid UTF-8: it would reach another
/// file.
bool QtCanName(const Path& path);
/// A name to keep in the profile, and back: one that is not valid UTF-8 is stored as a file URL, which no
/// absolute path can be mistaken for.
QString StoredPathText(const Path& path);
Path PathFromStoredText(const QString& text);
/// Compares without regard to case. Names that are not valid UTF-8 must agree byte for byte.
bool IsSameName(const Path& first, const Path& second);

/// Characters that code page 932 lacks become '?'.
Bytes ToCp932(const QString& text);
QString FromCp932(ByteSpan bytes);

} // namespace platform
