/*
 * Checks decoding, and the streams that encoding makes, with libjpeg as the judge of damaged data.
 * Streams come from the picture helpers or from libjpeg itself, are cut or altered at known
 * markers, and are then decoded into a QImage or a small buffer. LibjpegReads tells what libjpeg
 * makes of the same bytes, and FillsRows what CheckJpeg reports, so the two can be compared.
 * Targets are often painted white first, which shows the rows a failed decode never reached.
 */
#include "platform/JpegCodec.h"

#include "support/Pictures.h"
#include "support/Sandbox.h"

#include <atomic>
#include <csetjmp>
#include <cstdio>
#include <random>
#include <thread>

#include <jpeglib.h>

using namespace platform;

namespace {

const Bytes kEnd = FromHex("FFD9");

// Compares three bytes per pixel over the size of a, so both need a 3-byte format and b must be at
// least as large. The smaller picture goes first.
int LargestDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int i = 0; i < 3 * a.width(); ++i)
            largest = std::max(largest, std::abs(a.scanLine(y)[i] - b.scanLine(y)[i]));
    }
    return largest;
}

// A frame header is FF, its code, two bytes of length and one of precision, so the height starts 5
// bytes after the marker and the width follows. "0000 0010" gives height 0 and width 16.
Bytes WithSize(Bytes jpeg, std::uint8_t frameCode, const char* heightAndWidth)
{
    std::ranges::copy(FromHex(heightAndWidth), jpeg.begin() + FindMarker(jpeg, frameCode) + 5);
    return jpeg;
}

/// Encodes with libjpeg itself, for the kinds of stream that EncodeJpeg does not make.
Bytes EncodeWithLibjpeg(QSize size, int channels, J_COLOR_SPACE space, const std::uint8_t* samples,
                        bool arithmetic = false)
{
    jpeg_error_mgr errors = {};
    jpeg_compress_struct record = {};
    record.err = jpeg_std_error(&errors);
    jpeg_create_compress(&record);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&record, &buffer, &length);
    record.image_width = size.width();
    record.image_height = size.height();
    record.input_components = channels;
    record.in_color_space = space;
    // The defaults depend on in_color_space, which must be set by now, and they overwrite other
    // settings, so quality and arithmetic coding come after.
    jpeg_set_defaults(&record);
    jpeg_set_quality(&record, 100, TRUE);
    record.arith_code = arithmetic;
    jpeg_start_compress(&record, TRUE);
    while (record.next_scanline < record.image_height) {
        // Rows are taken as tightly packed. A QImage pads its rows to 4 bytes, so its width has to
        // suit: 64 pixels of 3 bytes are 192 and need no padding, while 67 would be 201 padded to
        // 204.
        JSAMPROW row = const_cast<std::uint8_t*>(samples) + record.next_scanline * size.width() * channels;
        jpeg_write_scanlines(&record, &row, 1);
    }
    jpeg_finish_compress(&record);
    jpeg_destroy_compress(&record);
    // buffer and length are final only after jpeg_finish_compress. libjpeg allocated the buffer
    // with malloc, so it is copied and then freed here.
    Bytes jpeg(buffer, buffer + length);
    std::free(buffer);
    return jpeg;
}

/// One pixel of the four samples given, in a stream with Adobe's marker.
Bytes MakeCmykJpeg(std::array<std::uint8_t, 4> samples)
{
    return EncodeWithLibjpeg({1, 1}, 4, JCS_CMYK, samples.data());
}

struct LibjpegVerdict {
    bool gaveUp = false; ///< It stopped with an error.
    bool leftBlocksUndecoded =
        false; ///< It warned of a premature end of a data segment or a bad arithmetic code.
};

/// libjpeg's own verdict, as any reader built on it gives it, and in its words.
LibjpegVerdict LibjpegReads(ByteSpan jpeg)
{
    // Derives from libjpeg's error manager so that the callbacks, which get only the record, can
    // cast its err back and reach the jump buffer and the flag.
    struct Errors : jpeg_error_mgr {
        std::jmp_buf exit;
        bool leftBlocksUndecoded = false;
    } errors;
    jpeg_decompress_struct record = {};
    // Fills in all the default handlers, so the two replacements have to come after it.
    record.err = jpeg_std_error(&errors);
    errors.emit_message = [](j_common_ptr common, int level) {
        std::array<char, JMSG_LENGTH_MAX> text = {};
        common->err->format_message(common, text.data());
        const std::string_view message = text.data();
        // Warnings have a negative level and traces do not. Only the end of the text is compared,
        // as libjpeg puts "Corrupt JPEG data: " before it.
        if (level < 0 &&
            (message.ends_with("premature end of data segment") || message.ends_with("bad arithmetic code")))
            static_cast<Errors*>(common->err)->leftBlocksUndecoded = true;
    };
    // libjpeg does not expect error_exit to return, so it jumps back to the setjmp below.
    errors.error_exit = [](j_common_ptr common) { std::longjmp(static_cast<Errors*>(common->err)->exit, 1); };
    jpeg_create_decompress(&record);
    // Declared before the setjmp: a jump out of libjpeg must not skip the destructor of an object
    // made after it.
    Bytes row;
    const bool gaveUp = setjmp(errors.exit) != 0;
    if (!gaveUp) {
        jpeg_mem_src(&record, jpeg.data(), jpeg.size());
        jpeg_read_header(&record, TRUE);
        jpeg_start_decompress(&record);
        // output_width and output_components are settled only once decompression has started.
        row.resize(std::size_t{record.output_width} * record.output_components);
        JSAMPROW rows[] = {row.data()};
        while (record.output_scanline < record.output_height)
            jpeg_read_scanlines(&record, rows, 1);
        jpeg_finish_decompress(&record);
    }
    jpeg_destroy_decompress(&record);
    return {gaveUp, errors.leftBlocksUndecoded};
}

bool LibjpegGivesUp(ByteSpan jpeg)
{
    return LibjpegReads(jpeg).gaveUp;
}

/// Whether the decode filled rows for want of data; nothing when it failed.
std::optional<bool> FillsRows(ByteSpan jpeg)
{
    // Starts as true, so a CheckJpeg that never wrote its answer would show up on sound streams,
    // where false is expected.
    bool filled = true;
    if (CheckJpeg(jpeg, &filled) != DecodeStatus::Decoded)
        return std::nullopt;
    return filled;
}

} // namespace

TEST(JpegCodecTest, EveryKindOfStreamComesBackAsItsPicture)
{
    // Neither 67 nor 45 is a multiple of 8, so the blocks at the right and bottom edges are only
    // partly used.
    const QImage colour = MakePicture(67, 45);
    // Goes to grey and back to three equal channels, so that it can be compared byte by byte with
    // a decoded picture.
    const QImage grey =
        colour.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_BGR888);
    for (const Sampling sampling : {Sampling::Ycc420, Sampling::Ycc422, Sampling::Ycc440, Sampling::Ycc444,
                                    Sampling::Grey, Sampling::Rgb}) {
        const QImage& picture = sampling == Sampling::Grey ? grey : colour;
        const QImage decoded = Decoded(Encoded(picture, {.quality = 98, .sampling = sampling}));
        ASSERT_EQ(decoded.size(), picture.size());
        EXPECT_LT(LargestDifference(decoded, picture), 14) << static_cast<int>(sampling);
        const Bytes progressive =
            Encoded(picture, {.quality = 98, .sampling = sampling, .progressive = true});
        // Progressive coding only spreads the same coefficients over several scans, so the result
        // must be equal to the last bit, not just close.
        EXPECT_EQ(Decoded(progressive), decoded);
        EXPECT_EQ(FillsRows(progressive), false);
    }
}

TEST(JpegCodecTest, FourChannelsAreConvertedAtEitherDepth)
{
    // With Adobe's marker the samples are inverted, 255 meaning no ink. Red is 255 * 128 / 255 =
    // 128, and green and blue are 0.
    const Bytes halfBrightRed = MakeCmykJpeg({255, 0, 0, 128});
    EXPECT_EQ(Decoded(halfBrightRed).pixel(0, 0), qRgb(128, 0, 0));

    Bytes pixel(4);
    const auto target = [&pixel](const JpegInfo& info) {
        return PixelTarget{pixel.data(), 4, info.channels};
    };
    EXPECT_EQ(DecodeJpeg(halfBrightRed, target), DecodeStatus::Decoded);
    // Blue, green and red in that order, with 0x80 = 128 for red, and FF in the fourth byte.
    EXPECT_EQ(pixel, FromHex("00 00 80 FF"));
}

TEST(JpegCodecTest, DamageInThePictureDataFailsOnlyWhereLibjpegGivesUpAndFillsRowsWhereItEndsASegment)
{
    testing::internal::CaptureStderr();
    for (const EncodeOptions& options : {EncodeOptions{}, {.restartInterval = 2}, {.progressive = true}}) {
        const Bytes sound = MakeJpeg(64, 64, options);
        EXPECT_EQ(FillsRows(sound), false);
        // One place lies just inside the first scan, the other near the end of the stream.
        for (const std::size_t position : {ScanStart(sound) + 5, sound.size() - 40}) {
            for (const char* damage :
                 {"FF00FF00FF00", "FFD3", "FFD8", "FFD9", "FFC0", "FFC5", "FFDA", "FFE1FF", "FF02", "FF1C"}) {
                Bytes damaged = sound;
                std::ranges::copy(FromHex(damage), damaged.begin() + position);
                // A stray marker only ends a sequential scan early; between the scans of a progressive
                // stream, libjpeg takes it for the next segment.
                const LibjpegVerdict libjpeg = LibjpegReads(damaged);
                // An error from libjpeg in a sequential stream is still expected to decode, so
                // only the progressive case may fail.
                const bool fails = options.progressive && libjpeg.gaveUp;
                EXPECT_EQ(CheckJpeg(damaged), fails ? DecodeStatus::BadData : DecodeStatus::Decoded)
                    << damage << " at " << position << (options.progressive ? " progressive" : "");
                if (!fails) {
                    EXPECT_EQ(FillsRows(damaged), libjpeg.leftBlocksUndecoded)
                        << damage << " at " << position;
                }
            }
        }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(JpegCodecTest, AnArithmeticCodeThatGoesWrongFillsTheRestOfItsSegment)
{
    const QImage picture = MakePicture(64, 64);
    const Bytes sound = EncodeWithLibjpeg(picture.size(), 3, JCS_EXT_BGR, picture.bits(), true);
    ASSERT_EQ(FillsRows(sound), false);
    int badCodes = 0;
    for (std::size_t position = ScanStart(sound); position < sound.size() - 2; position += 13) {
        Bytes damaged = sound;
        // An exclusive or with a value other than 0 always changes the byte, so no round tests the
        // sound stream by chance.
        damaged[position] ^= 0x5A;
        const LibjpegVerdict libjpeg = LibjpegReads(damaged);
        if (!libjpeg.gaveUp) {
            EXPECT_EQ(FillsRows(damaged), libjpeg.leftBlocksUndecoded) << position;
        }
        badCodes += libjpeg.leftBlocksUndecoded;
    }
    // Proves that the loop did meet the case it is about, instead of passing on harmless changes
    // alone.
    EXPECT_GT(badCodes, 0);
}

TEST(JpegCodecTest, AProgressiveStreamThatLibjpegGivesUpOnFailsButShowsItsFirstScans)
{
    const Bytes sound = MakeJpeg(64, 64, {.progressive = true});
    Bytes damaged = sound;
    // The search starts in the data of the first scan, so it finds the next scan header. Its
    // result counts from there, hence the added ScanStart.
    const std::size_t secondScan =
        FindMarker(ByteSpan(sound).subspan(ScanStart(sound)), 0xDA) + ScanStart(sound);
    damaged[secondScan + 1] = 0x1C;
    ASSERT_TRUE(LibjpegGivesUp(damaged));

    QImage picture(64, 64, QImage::Format_BGR888);
    picture.fill(Qt::white);
    EXPECT_EQ(DecodeJpeg(damaged,
                         [&](const JpegInfo&) {
                             return PixelTarget{picture.bits(), picture.bytesPerLine()};
                         }),
              DecodeStatus::BadData);
    // The first scans give only a coarse picture, so the limit is wide. The last pixel no longer
    // being white shows that they still cover all of it.
    EXPECT_LT(LargestDifference(picture, Decoded(sound)), 60);
    EXPECT_NE(picture.pixel(63, 63), qRgb(255, 255, 255));
}

TEST(JpegCodecTest, ARaisedStopEndsADecodeOnItsOwnThreadAlone)
{
    for (const EncodeOptions& options : {EncodeOptions{}, {.progressive = true}}) {
        const Bytes jpeg = MakeJpeg(64, 256, options);
        std::atomic<bool> stop = false;
        QImage picture(64, 256, QImage::Format_BGR888);
        // Raised after the header is read, so the stop is met while the scans and rows are being decoded.
        const auto target = [&](const JpegInfo&) {
            stop = true;
            return PixelTarget{picture.bits(), picture.bytesPerLine()};
        };
        {
            const CDecodeStopScope scope(stop);
            EXPECT_EQ(DecodeJpeg(jpeg, target), DecodeStatus::BadData);
            // stop is already raised here, yet a decode on another thread finishes: the scope
            // counts only for the thread that made it.
            std::thread([&] { EXPECT_EQ(CheckJpeg(jpeg), DecodeStatus::Decoded); }).join();
            std::atomic<bool> inner = false;
            // While it lives, the inner scope takes the place of the outer one, so the raised
            // outer stop is not heeded.
            const CDecodeStopScope innerScope(inner);
            EXPECT_EQ(CheckJpeg(jpeg), DecodeStatus::Decoded);
        }
        // No scope is left, so this decode finishes although the target raises stop again.
        EXPECT_EQ(DecodeJpeg(jpeg, target), DecodeStatus::Decoded);
    }
}

TEST(JpegCodecTest, RunningOutOfBytesFailsButLeavesTheRowsSoFar)
{
    for (const bool progressive : {false, true}) {
        const Bytes whole = MakeJpeg(64, 128, {.progressive = progressive});
        const ByteSpan cut = ByteSpan(whole).first(whole.size() * 3 / 4);
        QImage picture(64, 128, QImage::Format_BGR888);
        picture.fill(Qt::white);
        const auto target = [&](const JpegInfo&) {
            return PixelTarget{picture.bits(), picture.bytesPerLine()};
        };

        EXPECT_EQ(DecodeJpeg(cut, target), DecodeStatus::BadData);
        // Below 1 means equal: a sequential stream has its top rows complete. A progressive one
        // still lacks later scans that would refine them.
        EXPECT_LT(LargestDifference(picture.copy(0, 0, 64, 32), Decoded(whole)), progressive ? 20 : 1);
        // The last row stays white only in the sequential stream, whose data ends before it; early
        // progressive scans already cover every row.
        EXPECT_EQ(picture.pixel(0, 127) == qRgb(255, 255, 255), !progressive);
        // With an end marker after the cut, the same data counts as decoded, with its missing rows
        // filled.
        EXPECT_EQ(FillsRows(Joined({cut, kEnd})), true);
    }
}

TEST(JpegCodecTest, WhatFollowsTheLastRowIsNotRead)
{
    const Bytes whole = MakeJpeg(40, 40);
    // The end marker gives way to a frame header whose length of 1 is impossible, as the length
    // counts its own two bytes. Reading on would hit it.
    EXPECT_EQ(Decoded(Joined({ByteSpan(whole).first(whole.size() - 2), FromHex("FFC0 0001 FFD8")})),
              Decoded(whole));
}

TEST(JpegCodecTest, ABlockChangesNoPixelOutsideItsMcu)
{
    const QRect mcu(16, 16, 16, 16);
    QImage changed = MakePicture(48, 48);
    for (int i = 0; i < 256; ++i)
        changed.setPixel(mcu.topLeft() + QPoint(i % 16, i / 16), qRgb(255, 0, 255));

    const QImage before = Decoded(MakeJpeg(48, 48));
    const QImage after = Decoded(Encoded(changed));
    for (int i = 0; i < 48 * 48; ++i) {
        const QPoint pixel(i % 48, i / 48);
        // Every pixel inside must change and none outside. Upsampling that blended colour across
        // block edges would alter the neighbours and fail here.
        ASSERT_EQ(before.pixel(pixel) != after.pixel(pixel), mcu.contains(pixel))
            << pixel.x() << ',' << pixel.y();
    }
}

TEST(JpegCodecTest, UnusableStreamsAreRefusedBeforeMemoryIsAskedFor)
{
    const Bytes sound = MakeJpeg(16, 16);
    const Bytes progressive = MakeJpeg(16, 16, {.progressive = true});
    Bytes endlessScans(progressive.begin(), progressive.end() - 2);
    // Each added scan has one component, covers coefficients 1 to 63 (01 3F) and holds a single
    // data byte. With the scans already there, the total passes kMaxScans at little size.
    for (int i = 0; i < kMaxScans; ++i)
        endlessScans = Joined({endlessScans, FromHex("FFDA 0008 01 0100 013F00 00")});
    Bytes noise(5000);
    // The generator has its default seed, so the noise is the same in every run.
    std::ranges::generate(noise, std::minstd_rand());

    // The sizes are height first: 4001 by 4000 is 16'385 rows of 16'384 pixels, one row more than
    // 2^28 pixels. The fourth case stops one byte short of the scan data.
    const std::pair<Bytes, DecodeStatus> cases[] = {
        {{}, DecodeStatus::BadParameters},
        {noise, DecodeStatus::BadParameters},
        {Joined({FromHex("FFD8"), noise}), DecodeStatus::BadParameters},
        {{sound.begin(), sound.begin() + ScanStart(sound) - 1}, DecodeStatus::BadParameters},
        {WithSize(sound, 0xC0, "0000 0010"), DecodeStatus::EmptyPicture},
        {WithSize(sound, 0xC0, "4001 4000"), DecodeStatus::OutOfMemory},
        {WithSize(progressive, 0xC2, "FFFF FFFF"), DecodeStatus::OutOfMemory},
        {Joined({endlessScans, kEnd}), DecodeStatus::OutOfMemory},
    };
    for (const auto& [data, status] : cases) {
        const auto noTarget = [](const JpegInfo&) {
            ADD_FAILURE() << "memory was asked for";
            return PixelTarget{};
        };
        EXPECT_EQ(DecodeJpeg(data, noTarget), status) << data.size() << " bytes";
    }
}
