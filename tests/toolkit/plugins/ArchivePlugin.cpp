// No picture reader, and ill-mannered: it answers to every number, with a text that has no end.

#include "PluginSupport.h"

int spi::GetPluginInfo(int number, char* buffer, int size)
{
    if (number == 0)
        return CopyText({"00AM"}, number, buffer, size);
    std::memset(buffer, 'x', size);
    return size;
}

int spi::GetFileInfo(const void*, std::int64_t extent, const char* memberName, SourceKind, void* member)
{
    std::memcpy(member, memberName, std::strlen(memberName) + 1);
    return static_cast<int>(extent);
}
