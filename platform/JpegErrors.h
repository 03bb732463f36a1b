#pragma once

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE

#include <jpeglib.h>
// clang-format off
#include <jerror.h> // after jpeglib.h, whose settings decide its list of messages
// clang-format on

namespace platform {

/// libjpeg's error manager, made silent, with fatal errors turned into a result. Private to the codec.
class CJpegErrors : public jpeg_error_mgr {
public:
    CJpegErrors()
    {
        jpeg_std_error(this);
        emit_message = [](j_common_ptr record, int level) {
            auto& errors = *static_cast<CJpegErrors*>(record->err);
            // After "premature end of data segment" (a marker met inside a segment) and "bad arithmetic
            // code", the entropy decoder gives the rest of the segment's blocks no data. After libjpeg's
            // other warnings of corrupt data, such as a bad Huffman code, it goes on decoding the data that
            // is there.
            if (level < 0 && (errors.msg_code == JWRN_HIT_MARKER || errors.msg_code == JWRN_ARITH_BAD_CODE))
                errors.m_filledBlocks = true;
        };
        error_exit = [](j_common_ptr record) {
            std::longjmp(static_cast<CJpegErrors*>(record->err)->m_exit, 1);
        };
    }

    /// Runs calls into libjpeg; false when one of them failed, with the cause in `msg_code`.
    /// A failure jumps out of `calls`, which therefore must hold nothing that has a destructor.
    template <typename Calls>
    bool Try(const Calls& calls)
    {
        if (setjmp(m_exit) != 0)
            return false;
        calls();
        return true;
    }

    /// Some blocks got no data and were decoded as if all their coefficients were 0.
    bool FilledBlocks() const { return m_filledBlocks; }

private:
    std::jmp_buf m_exit;
    bool m_filledBlocks = false;
};

} // namespace platform
