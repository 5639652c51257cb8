// Where C++ ends and COM begins: no exception gets past here into the host.
#pragma once

#include "plugin/module_info.h"

namespace tidewire {

// For use in a catch block. Sets the thread's error information, and returns a failing status.
HRESULT ReportCurrentException(const ModuleInfo& module) noexcept;

// Every exported function and method does its work through this.
HRESULT AtBoundary(const ModuleInfo& module, const auto& work) noexcept {
  try {
    work();
    return S_OK;
  } catch (...) {
    return ReportCurrentException(module);
  }
}

}  // namespace tidewire
