// The Platform that the plug-ins ship with.
#pragma once

#include "platform/platform.h"

namespace tidewire {

// Its services may be used from any thread, and need no setting up or tearing down.
Platform Win32Platform();

}  // namespace tidewire
