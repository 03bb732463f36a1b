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

struct RepairResult {
    std::string reports;
    std::vector<Path> candidates;
    double seconds = 0;
};
/// A data-error repair of FILE X Y BLOCK_KIND START on the engine alone.
RepairResult RepairAlone(Arguments arguments);

void Repair(Arguments arguments);
void SpeedUp(Arguments arguments);
void Stop(Arguments arguments);

// WindowVerb.cpp, which needs a QApplication
void Window(Arguments arguments);

// SearchVerbs.cpp
void Locate(Arguments arguments);
void Scan(Arguments arguments);
void Join(Arguments arguments);
