#include "fetch/mod_utf8_encode.h"

#include <algorithm>
#include <bit>

namespace tidewire::modUtf8Encode {
namespace {

// 0 for ASCII, 1 for a trail byte, and for a lead byte the length of its sequence.
std::size_t LeadingOnes(char byte) {
  return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(byte)));
}

bool IsTrail(char byte) { return LeadingOnes(byte) == 1; }

}  // namespace

std::u16string Utf8BytesToString(CodePages& code_pages, const Bytes& bytes) {
  return code_pages.Decode(CodePage::kUtf8, View(bytes));
}

bool IsUtf8Bytes(const Bytes& bytes, std::int32_t limit) {
  constexpr std::size_t kLongestSequence = 6;  // 0xFE and 0xFF are passed over like ASCII
  std::string_view rest = View(bytes).substr(0, static_cast<std::size_t>(std::max(limit, 0)));
  std::size_t sequences = 0;
  while (!rest.empty()) {
    if (IsTrail(rest.front())) return false;
    const std::size_t length = LeadingOnes(rest.front());
    if (length == 0 || length > kLongestSequence) {
      rest.remove_prefix(1);
      continue;
    }
    if (length > rest.size()) break;
    if (!std::ranges::all_of(rest.substr(1, length - 1), IsTrail)) return false;
    rest.remove_prefix(length);
    ++sequences;
  }
  return sequences >= 2;
}

}  // namespace tidewire::modUtf8Encode
