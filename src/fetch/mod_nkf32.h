// Converts a page between the Japanese encodings, in one call of Nkf32.dll.
#pragma once

#include <cstddef>
#include <string>

#include "platform/nkf_library.h"
#include "text/strings.h"

namespace tidewire::modNkf32 {

// Replaces `output` by `source` converted as the library's `option` says ("s": to Shift_JIS), and
// returns its size. `source` gains the closing NUL that the library needs. An empty source changes
// nothing and needs no library.
std::size_t NkfConvertBytes(NkfLibrary& library, Bytes& source, Bytes& output,
                            const std::string& option);

// Cuts the bytes in front of their first NUL, and returns how many are left.
std::size_t TruncateAtNul(Bytes& bytes);

}  // namespace tidewire::modNkf32
