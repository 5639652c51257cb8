// Recognises and decodes pages in UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "platform/code_pages.h"
#include "text/strings.h"

namespace tidewire::modUtf8Encode {

// Decodes every byte: a NUL and a byte-order mark become characters like any other.
std::u16string Utf8BytesToString(CodePages& code_pages, const Bytes& bytes);

// Whether the first `limit` bytes hold at least two complete multi-byte sequences and no broken
// one. It goes by the shape of the bytes alone, so overlong and five- or six-byte forms count.
bool IsUtf8Bytes(const Bytes& bytes, std::int32_t limit);

}  // namespace tidewire::modUtf8Encode
