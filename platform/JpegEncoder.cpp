/*
 * Compresses a BGR picture into a JPEG stream in memory. EncodeJpeg makes a CCompressor for a
 * single call, whose Encode sets the parameters, hands libjpeg one row after another and moves the
 * collected bytes out. The object is its own libjpeg destination manager, so the callbacks reach
 * it through the record's dest pointer and append each chunk to the output. A libjpeg error jumps
 * back into Try and gives an empty result.
 */
#include "platform/JpegCodec.h"
#include "platform/JpegErrors.h"

#include <array>

namespace platform {
namespace {

/// One libjpeg compression into memory.
class CCompressor : private jpeg_destination_mgr {
public:
    CCompressor() : jpeg_destination_mgr()
    {
        m_record.err = &m_errors;
        init_destination = [](j_compress_ptr record) { Of(record).Flush(0); };
        term_destination = [](j_compress_ptr record) {
            // The last chunk is rarely full: with 16000 of 16384 bytes still free, only the first
            // 384 are kept.
            Of(record).Flush(kChunk - record->dest->free_in_buffer);
        };
        empty_output_buffer = [](j_compress_ptr record) -> boolean {
            Of(record).Flush(kChunk);
            return TRUE;
        };
    }
    ~CCompressor() { jpeg_destroy_compress(&m_record); }
    CCompressor(const CCompressor&) = delete;
    CCompressor& operator=(const CCompressor&) = delete;

    std::optional<Bytes> Encode(PixelView picture, const EncodeOptions& options)
    {
        const bool encoded = m_errors.Try([&] {
            jpeg_create_compress(&m_record);
            // This must follow jpeg_create_compress, which clears the record except for its error
            // manager and client data.
            m_record.dest = this;
            Configure(picture, options);
            jpeg_start_compress(&m_record, TRUE);
            for (int y = 0; y < picture.height; ++y) {
                auto* row = const_cast<std::uint8_t*>(picture.At(0, y));
                jpeg_write_scanlines(&m_record, &row, 1);
            }
            jpeg_finish_compress(&m_record);
        });
        return encoded ? std::optional(std::move(m_output)) : std::nullopt;
    }

private:
    static constexpr std::size_t kChunk = 16384;

    static CCompressor& Of(j_compress_ptr record) { return *static_cast<CCompressor*>(record->dest); }

    void Flush(std::size_t count)
    {
        m_output.insert(m_output.end(), m_chunk.begin(), m_chunk.begin() + count);
        next_output_byte = m_chunk.data();
        free_in_buffer = kChunk;
    }

    void Configure(PixelView picture, const EncodeOptions& options)
    {
        m_record.image_width = picture.width;
        m_record.image_height = picture.height;
        m_record.input_components = PixelView::kChannels;
        m_record.in_color_space = JCS_EXT_BGR;
        jpeg_set_defaults(&m_record);

        const Sampling sampling = options.sampling;
        if (sampling == Sampling::Grey)
            jpeg_set_colorspace(&m_record, JCS_GRAYSCALE);
        else if (sampling == Sampling::Rgb)
            jpeg_set_colorspace(&m_record, JCS_RGB);
        // Component 0 gets the ratio to the others, which stay at 1: 4:2:0 gives 2 by 2, 4:2:2
        // gives 2 by 1, 4:4:0 gives 1 by 2. The colour space calls above reset these factors, so
        // they must come first.
        m_record.comp_info[0].h_samp_factor =
            sampling == Sampling::Ycc420 || sampling == Sampling::Ycc422 ? 2 : 1;
        m_record.comp_info[0].v_samp_factor =
            sampling == Sampling::Ycc420 || sampling == Sampling::Ycc440 ? 2 : 1;

        jpeg_set_quality(&m_record, options.quality, TRUE);
        m_record.restart_interval = options.restartInterval;
        // The scan script is built from the component count and colour space, so both must be
        // final here.
        if (options.progressive)
            jpeg_simple_progression(&m_record);
    }

    CJpegErrors m_errors;
    jpeg_compress_struct m_record = {};
    std::array<std::uint8_t, kChunk> m_chunk = {};
    Bytes m_output;
};

} // namespace

std::optional<Bytes> EncodeJpeg(PixelView picture, const EncodeOptions& options)
{
    return CCompressor().Encode(picture, options);
}

} // namespace platform
