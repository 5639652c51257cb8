#include "platform/win32/win32_code_pages.h"

#include <windows.h>

namespace tidewire {
namespace {

// Calls a conversion twice: without a buffer for the size, then with one. Both give 0 on failure.
template <class Text>
Text Converted(const auto& convert) {
  Text text(static_cast<std::size_t>(convert(nullptr, 0)), 0);
  text.resize(static_cast<std::size_t>(convert(text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace

std::u16string Win32CodePages::Decode(CodePage page, std::string_view bytes) {
  return Converted<std::u16string>([&](char16_t* buffer, int size) {
    return MultiByteToWideChar(static_cast<UINT>(page), 0, bytes.data(), std::ssize(bytes),
                               reinterpret_cast<wchar_t*>(buffer), size);
  });
}

std::string Win32CodePages::Encode(CodePage page, std::u16string_view text) {
  return Converted<std::string>([&](char* buffer, int size) {
    return WideCharToMultiByte(static_cast<UINT>(page), 0,
                               reinterpret_cast<const wchar_t*>(text.data()), std::ssize(text),
                               buffer, size, nullptr, nullptr);
  });
}

}  // namespace tidewire
