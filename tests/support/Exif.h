#pragma once

// EXIF blocks as a camera writes them.

#include "platform/Types.h"

/// The JPEG with an EXIF segment right after its start marker. The thumbnail ends the segment, but for
/// `padding`.
Bytes WithExif(ByteSpan jpeg, ByteSpan thumbnail, bool bigEndian = false, ByteSpan padding = {});
/// The JPEG with an EXIF segment that holds exactly `tiff`.
Bytes WithTiff(ByteSpan jpeg, ByteSpan tiff);
