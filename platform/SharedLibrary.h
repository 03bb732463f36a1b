#pragma once

#include "platform/Types.h"

#include <memory>

namespace platform {

/// A shared library with C entry points, loaded for the life of this object.
class CSharedLibrary {
public:
    CSharedLibrary() = default;
    /// Loads that very file: no search path is tried.
    explicit CSharedLibrary(const Path& path);

    bool IsLoaded() const { return m_handle != nullptr; }

    /// Null when the library is not loaded or has no such export.
    template <typename Function>
    Function* Resolve(const char* name) const
    {
        return reinterpret_cast<Function*>(AddressOf(name));
    }

    /// The file of the loaded library in which `address` lies; empty when there is none.
    static Path FileAt(const void* address);

private:
    void* AddressOf(const char* name) const;

    std::shared_ptr<void> m_handle;
};

} // namespace platform
