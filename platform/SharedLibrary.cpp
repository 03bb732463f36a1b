#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace platform {

namespace fs = std::filesystem;

CSharedLibrary::CSharedLibrary(const Path& path)
{
    // The loader would answer for a file that is gone with the copy that it still has in memory.
    std::error_code ignored;
    if (!fs::is_regular_file(path, ignored))
        return;
    if (void* handle = ::dlopen(fs::absolute(path, ignored).c_str(), RTLD_NOW | RTLD_LOCAL))
        m_handle.reset(handle, ::dlclose);
}

Path CSharedLibrary::FileAt(const void* address)
{
    Dl_info found = {};
    return ::dladdr(address, &found) != 0 && found.dli_fname ? found.dli_fname : "";
}

void* CSharedLibrary::AddressOf(const char* name) const
{
    return m_handle ? ::dlsym(m_handle.get(), name) : nullptr;
}

} // namespace platform
