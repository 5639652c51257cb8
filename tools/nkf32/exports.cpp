// The two entries of the stand-in Nkf32.dll. It can write Shift_JIS and nothing else.
#include <windows.h>

#include <atomic>
#include <cstring>
#include <exception>

#include "nkf32/to_shift_jis.h"
#include "platform/win32/win32_code_pages.h"

namespace {

std::atomic<bool> g_wants_shift_jis = false;

}  // namespace

// Returns 0 for an option that asks for Shift_JIS, such as "s", and -1 for any other. Under those,
// conversions give the empty text.
extern "C" int WINAPI SetNkfOption(const char* option) {
  g_wants_shift_jis = std::strpbrk(option, "sS") && !std::strpbrk(option, "eEjJ");
  return g_wants_shift_jis ? 0 : -1;
}

// Writes no more bytes than `input` has, its NUL included.
extern "C" void WINAPI NkfConvert(char* output, const char* input) {
  *output = '\0';
  if (!g_wants_shift_jis) return;
  try {
    tidewire::Win32CodePages code_pages;
    const std::string converted = tidewire::nkf32::ToShiftJis(input, code_pages);
    std::memcpy(output, converted.c_str(), converted.size() + 1);
  } catch (const std::exception&) {
    // Out of memory, and the entry has no way to say so but the empty text.
  }
}
