#pragma once

#include "engine/SearchPattern.h"
#include "platform/Files.h"

#include <array>

enum class Verdict {
    Sound,      ///< Decodes, and the locator finds no damage.
    Unopenable, ///< Cannot be read, or holds picture data that does not decode.
    Damaged,    ///< Decodes, and the locator finds damage.
    Disguised,  ///< Does not decode, and holds no picture data.
    Unchecked,  ///< No decode was asked for.
    Huge,       ///< Beyond the limit of the possible-image-data search.
};

/// What a folder search has found out about one file.
struct CFileJpeg {
    Path path;
    std::int64_t size = 0; ///< 0 for a file that could not be read.
    platform::FileStatus status;
    QDateTime modified;
    Verdict verdict = Verdict::Unopenable;
    int damageRatio = 0; ///< Per mille; 0 unless the file decoded.
    std::array<int, kPatternCount> hits = {};
    bool decoded = false;

    /// The verdict as the user reads it.
    QString StatusWord() const;
};
