// NkfLibrary over the real Nkf32.dll, found by the system's ordinary search at first use. Once
// loaded it stays, as the plug-in does.
#pragma once

#include <windows.h>

#include "platform/nkf_library.h"

namespace tidewire {

class Win32NkfLibrary final : public NkfLibrary {
 public:
  void RunExclusively(const std::function<void()>& calls) override;
  void SetNkfOption(const char* option) override;
  void NkfConvert(char* output, const char* input) override;

 private:
  template <class Function>
  Function& Bound(Function*& entry, const char* name);

  // Touched only inside RunExclusively.
  HMODULE m_Library = nullptr;
  int(WINAPI* m_SetNkfOption)(const char*) = nullptr;
  void(WINAPI* m_NkfConvert)(char*, const char*) = nullptr;
};

}  // namespace tidewire
