#pragma once

#include <QString>

/// What the settings sheet edits. The meanings and ranges are those of toolkit/Settings.h.
struct SheetValues {
    int cpu = 0;
    QString prefix = {};
    bool deleteAtExit = false;
    bool verbose = false;
    bool useSimd = false;
    bool jpgOnly = false;
    int codec = 0;
    int jumpStep = 0;
    int attackBegin = 0;
    int attackEnd = 0;
    int blockKind = 0;
    int quality = 0;

    bool operator==(const SheetValues&) const = default;
};
