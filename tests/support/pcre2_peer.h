// PCRE2, set up to mean by a pattern what RegExp does: an independent matcher to check and measure
// ours against.
#pragma once

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "text/reg_exp.h"

namespace tidewire::test {

// Where each match and then each of its groups lies, as offset and length; {0, 0} if it is empty.
using Places = std::vector<std::pair<std::size_t, std::size_t>>;

Places PlacesOf(const MatchCollection& matches, std::u16string_view text);

class Pcre2Peer {
 public:
  Pcre2Peer(std::u16string_view pattern, bool ignore_case, bool jit = false);

  bool Compiled() const { return m_Code != nullptr; }

  // Nothing if PCRE2 gives up, as it does on a pattern that backtracks badly.
  std::optional<Places> FindAll(std::u16string_view text) const;

 private:
  std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> m_Code{nullptr, pcre2_code_free};
};

}  // namespace tidewire::test
