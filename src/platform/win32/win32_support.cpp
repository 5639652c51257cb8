#include "platform/win32/win32_support.h"

#include <array>
#include <charconv>
#include <cstdint>

#include "platform/win32/win32_code_pages.h"

// The linker puts this at the module's base address.
extern "C" IMAGE_DOS_HEADER __ImageBase;  // NOLINT(bugprone-reserved-identifier)

namespace tidewire {
namespace {

// Windows' own words for a status where it has any, and the number.
std::string Describe(HRESULT status) {
  std::array<wchar_t, 512> words{};
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
      nullptr, static_cast<DWORD>(status), 0, words.data(), words.size(), nullptr);
  std::array<char, 8> hex{};
  char* const end =
      std::to_chars(hex.data(), hex.data() + hex.size(), static_cast<std::uint32_t>(status), 16)
          .ptr;
  return Win32CodePages().Encode(CodePage::kUtf8, FromWide({words.data(), length})) + "(0x" +
         std::string(hex.data(), end) + ")";
}

}  // namespace

WindowsError::WindowsError(HRESULT status, std::string_view action)
    : std::runtime_error(std::string(action) + ": " + Describe(status)), m_Status(status) {}

void ThrowIfFailed(HRESULT status, std::string_view action) {
  if (FAILED(status)) throw WindowsError(status, action);
}

void ThrowLastError(std::string_view action) {
  const DWORD error = GetLastError();
  throw WindowsError(error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error), action);
}

HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::wstring ThisModulePath() {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(2 * path.size())) {
    const DWORD length = GetModuleFileNameW(ThisModule(), path.data(), path.size());
    if (length == 0) ThrowLastError("Cannot find the module's own file");
    if (length < path.size()) return path.substr(0, length);
  }
}

void PinThisModule() {
  HMODULE pinned = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                          reinterpret_cast<LPCWSTR>(ThisModule()), &pinned)) {
    ThrowLastError("Cannot keep the module loaded");
  }
}

}  // namespace tidewire
