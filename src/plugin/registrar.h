// Writes and removes a plug-in's registry entries: its class, its ProgID and its type library.
#pragma once

#include "plugin/module_info.h"

namespace tidewire {

void RegisterServer(const ModuleInfo& module);

// Entries that are not there are no failure.
void UnregisterServer(const ModuleInfo& module);

}  // namespace tidewire
