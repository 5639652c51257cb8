// Converts Japanese text of unknown encoding to Shift_JIS, in time linear in the text.
//
// The text is read in each encoding in turn, and every character costs more the rarer it is in
// Japanese. The cheapest reading wins. A bad byte is only a very rare character, so it cannot
// outweigh the rest of a page.
#pragma once

#include <string>
#include <string_view>

#include "platform/code_pages.h"

namespace tidewire::nkf32 {

// Takes Shift_JIS, EUC-JP, ISO-2022-JP or UTF-8. A bad byte, or a character that Shift_JIS lacks,
// becomes "?". The result is never longer than the input.
std::string ToShiftJis(std::string_view input, CodePages& code_pages);

}  // namespace tidewire::nkf32
