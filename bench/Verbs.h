#pragma once

// The verbs of ardelin_bench. Each prints its results on standard output and throws std::runtime_error when
// it cannot; Main.cpp has checked the number of its arguments.

#include "platform/Types.h"

#include <string>

using Arguments = std::span<const std::string>;

/// The bytes of a file named on the command line.
Bytes ReadInput(const Path& path);

// PictureVerbs.cpp
void Decode(Arguments arguments);
void Thumbnail(Arguments arguments);

// RepairVerbs.cpp
void Repair(Arguments arguments);
void SpeedUp(Arguments arguments);
void Stop(Arguments arguments);

// SearchVerbs.cpp
void Locate(Arguments arguments);
void Scan(Arguments arguments);
void Join(Arguments arguments);
