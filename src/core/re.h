// The table of built-in texts, which a plug-in carries in scrambled form: entries joined by ";", in
// Shift_JIS, in Base64, each character then shifted by a pseudo-random offset and written in hex.
// That keeps them out of a hex dump, and is no more than that. tools/make_site_settings.py is the
// other direction.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "guide/site_profile.h"
#include "platform/code_pages.h"
#include "text/strings.h"

namespace tidewire {

class re {
 public:
  static constexpr std::int16_t kSourceDisplayName = 14;

  re(const StoredText& stored_text, CodePages& code_pages)
      : m_StoredText(stored_text), m_CodePages(code_pages) {}

  // Rebuilds the table, and returns whether it has as many entries as it was made with.
  bool InitInstance();

  // The entry of that number, from 0; the empty text if there is none.
  std::u16string GR(std::int16_t index) const;

  // Unscrambles under the sequence that `index` selects. Throws if that gives no Base64.
  std::u16string dt(std::int32_t index, std::u16string_view enc_res) const;

 private:
  std::u16string JoinDbcsByte(std::optional<char>& pending_lead, char byte) const;
  std::optional<std::u16string> DecodeBase64(std::u16string_view text) const;

  StoredText m_StoredText;
  CodePages& m_CodePages;
  StringList m_Table;
};

}  // namespace tidewire
