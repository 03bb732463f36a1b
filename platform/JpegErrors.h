#pragma once

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE

#include <jpeglib.h>

namespace platform {

/// libjpeg's error manager, made silent, with fatal errors turned into a result. Private to the codec.
class CJpegErrors : public jpeg_error_mgr {
public:
    CJpegErrors()
    {
        jpeg_std_error(this);
        emit_message = [](j_common_ptr, int) {};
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

private:
    std::jmp_buf m_exit;
};

} // namespace platform
