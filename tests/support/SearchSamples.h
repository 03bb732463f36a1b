#pragma once

// The files that the tests of the folder searches look for.

#include "platform/Types.h"

#include <array>

/// A picture that the damage locator takes for sound. Each `scene` is another one.
Bytes SoundJpeg(int scene = 0);
/// The same picture, discoloured from the block at (160, 128) on, as after an error in its data.
Bytes DiscolouredJpeg();
std::array<Bytes, 3> Thirds(ByteSpan data);
