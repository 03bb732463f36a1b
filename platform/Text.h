#pragma once

// Where text crosses the program's border: file names and the code page 932 of the data and log files.

#include "platform/Types.h"

namespace platform {

/// For display only: a name that is not valid UTF-8 does not survive the way back.
QString PathText(const Path& path);
Path PathFromText(const QString& text);

/// Characters that code page 932 lacks become '?'.
Bytes ToCp932(const QString& text);
QString FromCp932(ByteSpan bytes);

} // namespace platform
