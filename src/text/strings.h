// Small operations on UTF-16 text, and the type that holds bytes before they are text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidewire {

using Bytes = std::vector<char>;
using StringList = std::vector<std::u16string>;

inline constexpr std::size_t kNotFound = std::u16string_view::npos;

inline std::string_view View(const Bytes& bytes) { return {bytes.data(), bytes.size()}; }

std::u16string Concat(std::initializer_list<std::u16string_view> pieces);

// n separators give n + 1 pieces, empty ones included; the empty text gives none.
StringList Split(std::u16string_view text, char16_t separator);

// Drops leading and trailing U+0020. The ideographic space stays: pages use it to indent.
std::u16string_view Trim(std::u16string_view text);

// Changes A to Z only.
std::u16string ToLower(std::u16string_view text);

// The decimal digits of `number`, with leading zeros up to `width`.
std::u16string ToDecimal(std::size_t number, std::size_t width = 0);

// Reads an optional sign and decimal digits. Anything else, or a value beyond 32 bits, is nothing.
std::optional<std::int32_t> ParseInt32(std::u16string_view text);

// A stretch of text that runs from one marker to another. Positions count from 0.
struct Span {
  std::size_t begin;           // of the opening marker
  std::size_t end;             // just after the closing marker
  std::u16string_view inside;  // what lies between the two
};

// The first `opening` at or after `from`, through the first `closing` after it. Letter case counts.
std::optional<Span> FindSpan(std::u16string_view text, std::u16string_view opening,
                             std::u16string_view closing, std::size_t from = 0);

// Replaces every such span at or after `from`, markers and all, by what `replacement` gives for its
// inside, which must be no longer than the two markers together. It works in place and in one pass.
// Returns false if it stopped at an opening that is never closed.
bool ReplaceSpans(
    std::u16string& text, std::u16string_view opening, std::u16string_view closing,
    std::size_t from,
    const std::function<std::u16string_view(std::u16string_view inside)>& replacement);

}  // namespace tidewire
