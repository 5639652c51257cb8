#include "platform/win32/win32_nkf_library.h"

#include <string>

#include "platform/win32/win32_support.h"

namespace tidewire {

// Sibling plug-ins share no memory with this one, so the lock has a name, one for each process.
// The wait lets no message through.
void Win32NkfLibrary::RunExclusively(const std::function<void()>& calls) {
  const std::wstring name = L"Local\\Tidewire.Nkf32." + std::to_wstring(GetCurrentProcessId());
  const UniqueHandle mutex(CreateMutexW(nullptr, FALSE, name.c_str()));
  if (!mutex || WaitForSingleObject(mutex.get(), INFINITE) == WAIT_FAILED) {
    ThrowLastError("Cannot lock Nkf32.dll");
  }
  const Unique<HANDLE, ReleaseMutex> held(mutex.get());
  calls();
}

template <class Function>
Function& Win32NkfLibrary::Bound(Function*& entry, const char* name) {
  if (!m_Library) m_Library = LoadLibraryW(L"Nkf32.dll");
  if (!m_Library) ThrowLastError("Cannot load Nkf32.dll");
  if (!entry) entry = FindExport<Function>(m_Library, name);
  if (!entry) {
    throw WindowsError(HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND),
                       std::string("Nkf32.dll has no entry ") + name);
  }
  return *entry;
}

void Win32NkfLibrary::SetNkfOption(const char* option) {
  Bound(m_SetNkfOption, "SetNkfOption")(option);
}

void Win32NkfLibrary::NkfConvert(char* output, const char* input) {
  Bound(m_NkfConvert, "NkfConvert")(output, input);
}

}  // namespace tidewire
