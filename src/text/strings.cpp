/*
 * Joins, cuts, converts and edits UTF-16 text with functions that keep no state between calls.
 * Trim and FindSpan return views into the caller's text, while Concat, Split, ToLower and
 * ToDecimal return new strings. ReplaceSpans edits its argument in place and finds each stretch
 * with FindSpan.
 */
#include "text/strings.h"

#include <algorithm>
#include <limits>

namespace tidewire {

std::u16string Concat(std::initializer_list<std::u16string_view> pieces) {
  std::size_t size = 0;
  for (const auto piece : pieces) size += piece.size();
  std::u16string text;
  text.reserve(size);
  for (const auto piece : pieces) text += piece;
  return text;
}

StringList Split(std::u16string_view text, char16_t separator) {
  StringList pieces;
  if (text.empty()) return pieces;
  // Going on while begin equals the size yields the empty piece after a final separator: "a,"
  // gives "a" and "".
  for (std::size_t begin = 0; begin <= text.size();) {
    const std::size_t end = std::min(text.find(separator, begin), text.size());
    pieces.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return pieces;
}

std::u16string_view Trim(std::u16string_view text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == kNotFound) return {};
  return text.substr(first, text.find_last_not_of(u' ') + 1 - first);
}

std::u16string ToLower(std::u16string_view text) {
  std::u16string lower(text);
  for (char16_t& c : lower) {
    if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
  }
  return lower;
}

std::u16string ToDecimal(std::size_t number, std::size_t width) {
  const std::string digits = std::to_string(number);
  // The width is only a minimum: 7 with width 2 gives 07, and 123 stays 123.
  std::u16string text(std::max(width, digits.size()), u'0');
  std::copy_backward(digits.begin(), digits.end(), text.end());
  return text;
}

std::optional<std::int32_t> ParseInt32(std::u16string_view text) {
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;

  // The negative side reaches one further, so -2147483648 is read and 2147483648 is not. Testing
  // after each digit keeps the 64-bit sum from overflowing.
  const auto limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + (negative ? 1 : 0);
  std::int64_t magnitude = 0;
  for (const char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    magnitude = magnitude * 10 + (c - u'0');
    if (magnitude > limit) return std::nullopt;
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

std::optional<Span> FindSpan(std::u16string_view text, std::u16string_view opening,
                             std::u16string_view closing, std::size_t from) {
  const std::size_t begin = text.find(opening, from);
  if (begin == kNotFound) return std::nullopt;
  const std::size_t inside = begin + opening.size();
  const std::size_t close = text.find(closing, inside);
  if (close == kNotFound) return std::nullopt;
  return Span{begin, close + closing.size(), text.substr(inside, close - inside)};
}

bool ReplaceSpans(
    std::u16string& text, std::u16string_view opening, std::u16string_view closing,
    std::size_t from,
    const std::function<std::u16string_view(std::u16string_view inside)>& replacement) {
  // Text is written at `kept` and read at `from`. As no replacement outgrows its markers, `kept`
  // never passes `from`, and unread text stays intact.
  std::size_t kept = from;
  const auto keep = [&](std::u16string_view piece) {
    // Source and target may overlap, so this must be a move and not a copy.
    std::u16string::traits_type::move(text.data() + kept, piece.data(), piece.size());
    kept += piece.size();
  };
  while (const auto span = FindSpan(text, opening, closing, from)) {
    keep(std::u16string_view(text).substr(from, span->begin - from));
    keep(replacement(span->inside));
    from = span->end;
  }
  // Searched before the erase, which shifts the text that `from` refers to.
  const bool all_closed = text.find(opening, from) == kNotFound;
  text.erase(kept, from - kept);
  return all_closed;
}

}  // namespace tidewire
