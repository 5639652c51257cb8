// CodePages over the system's own conversions.
#pragma once

#include "platform/code_pages.h"

namespace tidewire {

class Win32CodePages final : public CodePages {
 public:
  std::u16string Decode(CodePage page, std::string_view bytes) override;
  std::string Encode(CodePage page, std::u16string_view text) override;
};

}  // namespace tidewire
