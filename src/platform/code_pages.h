// Conversion between bytes and UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace tidewire {

// The values are Windows' code page numbers.
enum class CodePage : unsigned {
  kAnsi = 0,  // the system's own, which need not be Japanese
  kShiftJis = 932,
  kUtf8 = 65001,
};

// What a code page cannot express becomes a replacement character; it is never an error.
class CodePages {
 public:
  virtual std::u16string Decode(CodePage page, std::string_view bytes) = 0;
  virtual std::string Encode(CodePage page, std::u16string_view text) = 0;

 protected:
  ~CodePages() = default;
};

}  // namespace tidewire
