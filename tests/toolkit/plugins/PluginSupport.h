#pragma once

#include "toolkit/SpiPlugin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

/// GetPluginInfo for a plug-in with these texts.
inline int CopyText(std::initializer_list<const char*> texts, int number, char* buffer, int size)
{
    return number < static_cast<int>(texts.size()) ? std::snprintf(buffer, size, "%s", texts.begin()[number])
                                                   : 0;
}

/// A handle with a copy of the bytes.
template <typename T>
T* HandleOf(const void* bytes, std::size_t count)
{
    return static_cast<T*>(std::memcpy(std::malloc(count), bytes, count));
}
