// Keeps C++ exceptions working in a host that was itself built with MinGW.
//
// The compiler's start-up code asks GetModuleHandleA whether MinGW's shared unwinder is in the
// process, and if so gives this file's unwind tables to that one alone. But this file throws with
// the unwinder linked into it, which then finds no handler and aborts the host. So every shipped
// file takes over its own import of that function, and does not see that one DLL.
#include <windows.h>

#include <string_view>

namespace {

HMODULE WINAPI FindModuleButTheSharedUnwinder(LPCSTR name) {
  if (name && std::string_view(name) == "libgcc_s_dw2-1.dll") return nullptr;
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, name, &module);
  return module;
}

}  // namespace

auto* g_import_slot asm("__imp__GetModuleHandleA@4") = FindModuleButTheSharedUnwinder;
