#pragma once

// JPEG decoding and encoding. Every repair depends on what the decoder promises:
//
// - Damage inside the picture data is not a failure. It gives a wrong or grey picture. A caller can learn
//   whether rows were filled in for want of data.
// - Running out of bytes before the last row is a failure, with the rows so far left in the picture. The same
//   data closed with FF D9 decodes.
// - So is any error that makes libjpeg give up, such as an unknown marker between the scans of a progressive
//   stream: every other reader refuses such a file. The rows of the scans read before it stay in the picture.
// - What follows the last row is not read.
// - A block changes no pixel outside its MCU.
// - No input ends the process, and nothing is printed.

#include "platform/Types.h"

#include <atomic>
#include <functional>
#include <optional>

namespace platform {

constexpr std::int64_t kMaxPixels = std::int64_t{1} << 28;
constexpr int kMaxScans = 500;

enum class DecodeStatus {
    OutOfMemory = -1, ///< Also a stream beyond kMaxPixels or kMaxScans.
    Decoded = 0,
    BadParameters = 1,
    EmptyPicture = 2,
    BadData = 3,
};

struct JpegInfo {
    int width = 0;
    int height = 0;
    int channels = 0; ///< 1, 3 or 4.
};

/// Where a decode writes: rows top-down, each pixel blue, green, red, and 255 in a fourth byte.
struct PixelTarget {
    std::uint8_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int bytesPerPixel = 3; ///< 4 only for a stream of four channels.
};

/// Called once the stream's parameters are read and accepted. Null pixels end the decode with OutOfMemory.
using TargetProvider = std::function<PixelTarget(const JpegInfo&)>;

/// `filledRows`, when given, tells of a stream that decodes whether some of its rows were filled in for want
/// of data: libjpeg gave blocks none, after a segment of a scan ended early or its arithmetic code went
/// wrong.
DecodeStatus DecodeJpeg(ByteSpan data, const TargetProvider& provideTarget, bool* filledRows = nullptr);
/// The verdict of DecodeJpeg, without memory for the picture.
DecodeStatus CheckJpeg(ByteSpan data, bool* filledRows = nullptr);
/// The stream's parameters alone, when DecodeJpeg would accept them.
std::optional<JpegInfo> ReadJpegInfo(ByteSpan data);

enum class Sampling { Ycc420, Ycc422, Ycc440, Ycc444, Grey, Rgb };

struct EncodeOptions {
    int quality = 90;
    Sampling sampling = Sampling::Ycc420;
    int restartInterval = 0; ///< In MCUs; 0 for no restart markers.
    bool progressive = false;
};

std::optional<Bytes> EncodeJpeg(PixelView picture, const EncodeOptions& options);

/// While it lives, every decode on the thread that made it fails soon after `stop` is raised, also in the
/// middle of a large picture. Scopes nest; the innermost one counts.
class CDecodeStopScope {
public:
    explicit CDecodeStopScope(const std::atomic<bool>& stop);
    ~CDecodeStopScope();
    CDecodeStopScope(const CDecodeStopScope&) = delete;
    CDecodeStopScope& operator=(const CDecodeStopScope&) = delete;

    /// True when the innermost scope of this thread has been asked to stop.
    static bool IsStopRequested();

private:
    const std::atomic<bool>* m_outer;
};

/// Makes the codec do without the processor's vector instructions. It must precede the first decode.
void DisableCodecSimd();

} // namespace platform
