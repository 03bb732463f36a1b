// A library without GetPluginInfo.

#include "toolkit/SpiPlugin.h"

int spi::IsSupported(const char*, const std::uint8_t*)
{
    return 1;
}
