#pragma once

#include "platform/Types.h"

/// The log file of one search, named after its title. A line that cannot be written is lost.
class CSearchLog {
public:
    /// Writes the start line.
    explicit CSearchLog(const QString& title);

    void Write(const QString& line) const;
    /// Names the file or the fragment order that is about to be decoded, in case a decoder ends the process.
    void WriteInspection(const QString& subject) const;
    void WriteEnd() const;

private:
    QString m_title;
    Path m_path;
};
