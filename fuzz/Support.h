#pragma once

// What the fuzz targets share. They run with a throw-away profile and program folder.

#include "platform/Types.h"

/// Each target defines this.
void Fuzz(ByteSpan input);

/// Ends the process, as a finding, unless the condition holds.
void Require(bool condition);
/// Takes a number of so many bytes off the front of the input; missing bytes read as 0.
std::size_t TakeNumber(ByteSpan& input, int bytes);
/// True for a stream that asks for so many pixels that it would only make the fuzzer slow.
bool IsLarge(ByteSpan jpeg);
/// Reads every pixel, so that the sanitizers see it.
void ReadPixels(PixelView picture);
