/*
 * Times the built-in decoder on a file and finds the place of its EXIF thumbnail. Both verbs read
 * the file through ReadInput, which turns a failed read into an exception, so they go on only with
 * data that was read.
 */
#include "bench/Verbs.h"
#include "platform/Files.h"
#include "toolkit/ExifReader.h"
#include "toolkit/ImageFunc.h"

#include <QElapsedTimer>

#include <algorithm>
#include <iostream>

Bytes ReadInput(const Path& path)
{
    platform::FileContents contents = platform::ReadFile(path);
    if (!contents)
        throw std::runtime_error(path.string() + ": " + contents.reason.toStdString());
    return std::move(contents.bytes);
}

void Decode(Arguments arguments)
{
    // Odd, so that the middle of the sorted times, index 10, is the median.
    constexpr int kRounds = 21;
    const Bytes data = ReadInput(arguments[0]);
    const CImageFunc imageFunc;
    CImageData image;
    std::vector<double> milliseconds;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // The first failure ends the verb, so no median of fewer rounds is printed.
        if (!imageFunc.DecodeToImageData(data, image, Codec::BuiltIn))
            throw std::runtime_error(arguments[0] + " does not decode");
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::cout << milliseconds[kRounds / 2] << '\n';
}

void Thumbnail(Arguments arguments)
{
    const ByteRange range = CExifReader().FindThumbnail(ReadInput(arguments[0])).range;
    if (range.IsEmpty())
        std::cout << "none\n";
    else
        std::cout << range.begin << ' ' << range.end - range.begin << '\n';
}
