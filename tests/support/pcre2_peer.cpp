/*
 * Reduces the matches of our own matcher and those of PCRE2 to the same flat list, so that a test
 * can compare the two directly. PlacesOf converts matches that were already found, while Pcre2Peer
 * compiles a pattern once and FindAll runs it over a text. Both list the whole match first and
 * then its groups, and both go through Add, which gives empty parts one common form.
 */
#include "support/pcre2_peer.h"

#include <algorithm>
#include <stdexcept>

namespace tidewire::test {
namespace {

PCRE2_SPTR Units(std::u16string_view text) {
  // A default-constructed view has a null data pointer, so an empty text is passed as a literal
  // instead.
  return reinterpret_cast<PCRE2_SPTR>(text.empty() ? u"" : text.data());
}

void Add(Places& places, std::size_t offset, std::size_t length) {
  // A group that took no part has both bounds unset in PCRE2, which gives length 0 and a
  // meaningless offset. Both that and an empty group at offset 5 become {0, 0}.
  places.emplace_back(length == 0 ? 0 : offset, length);
}

}  // namespace

Places PlacesOf(const MatchCollection& matches, std::u16string_view text) {
  Places places;
  const auto add = [&](std::u16string_view part) {
    // The offset is a difference of pointers, so `text` must be the very buffer that was matched,
    // not an equal copy.
    Add(places, part.empty() ? 0 : static_cast<std::size_t>(part.data() - text.data()),
        part.size());
  };
  for (const Match match : matches) {
    add(match.Value());
    for (std::size_t i = 0; i < match.SubMatches().Count(); ++i) add(match.SubMatches().Item(i));
  }
  return places;
}

Pcre2Peer::Pcre2Peer(std::u16string_view pattern, bool ignore_case, bool jit) {
  int error = 0;
  PCRE2_SIZE offset = 0;
  // A pattern that PCRE2 rejects leaves m_Code null, which Compiled() reports. Without
  // PCRE2_DOLLAR_ENDONLY, a dollar sign would also match before a final newline.
  m_Code.reset(pcre2_compile(Units(pattern), pattern.size(),
                             PCRE2_DOLLAR_ENDONLY | (ignore_case ? PCRE2_CASELESS : 0), &error,
                             &offset, nullptr));
  if (jit && pcre2_jit_compile(m_Code.get(), PCRE2_JIT_COMPLETE) != 0) {
    throw std::runtime_error("PCRE2 has no JIT here");
  }
}

std::optional<Places> Pcre2Peer::FindAll(std::u16string_view text) const {
  const std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> data(
      pcre2_match_data_create_from_pattern(m_Code.get(), nullptr), pcre2_match_data_free);
  const std::unique_ptr<pcre2_match_context, void (*)(pcre2_match_context*)> context(
      pcre2_match_context_create(nullptr), pcre2_match_context_free);
  // Past this limit pcre2_match returns a negative error, which FindAll turns into no result.
  pcre2_set_match_limit(context.get(), 100000);
  const PCRE2_SIZE* const bounds = pcre2_get_ovector_pointer(data.get());

  Places places;
  // `bounds` points into the match data, which each pcre2_match overwrites. After a match from 2
  // to 5 the search resumes at 5; after an empty one at 3 it resumes at 4, or it would find the
  // same one for ever.
  for (std::size_t from = 0; !text.empty() && from <= text.size();
       from = std::max(bounds[1], bounds[0] + 1)) {
    const int result =
        pcre2_match(m_Code.get(), Units(text), text.size(), from, 0, data.get(), context.get());
    if (result == PCRE2_ERROR_NOMATCH) break;
    if (result < 0) return std::nullopt;
    for (std::size_t group = 0; group < pcre2_get_ovector_count(data.get()); ++group) {
      Add(places, bounds[2 * group], bounds[2 * group + 1] - bounds[2 * group]);
    }
  }
  return places;
}

}  // namespace tidewire::test
