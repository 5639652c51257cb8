// What sets one of the six plug-ins apart from the others. CMakeLists.txt has the table.
#pragma once

#include <windows.h>

#include <ole2.h>

#include "guide/site_profile.h"

namespace tidewire {

struct ModuleInfo {
  const wchar_t* prog_id;
  const GUID& libid;
  const CLSID& clsid;
  const IID& iid;
  SiteProfile (*profile)();
};

}  // namespace tidewire
