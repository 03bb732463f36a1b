#pragma once

#include "platform/Types.h"

namespace platform {

/// The root folders of the mounted volumes whose medium can be taken out, in name order.
std::vector<Path> RemovableVolumes();

} // namespace platform
