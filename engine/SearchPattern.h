#pragma once

#include "platform/Types.h"

/// The places of the byte patterns in the search object, and of their counts in a result record.
enum PatternIndex { kStartMarker, kEndMarker, kStuffedByte, kExifHeader, kUserPattern, kPatternCount };

/// A byte pattern whose occurrences a search counts.
struct CSearchPattern {
    Bytes bytes;
    bool enabled = false;

    /// Overlapping occurrences count separately. An empty pattern occurs nowhere.
    int CountIn(ByteSpan data) const;
};
