#pragma once

#include "platform/Types.h"

#include <QDateTime>

/// Sets a file's times to a local moment. False, after a message with the reason, when that fails.
bool ChangeFileDates(const Path& path, const QDateTime& local);
