// RegExp against PCRE2. The input is UTF-8: a pattern, a line feed and a text.
#include <cstdlib>

#include "support/fake_platform.h"
#include "support/pcre2_peer.h"

using namespace tidewire;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::u16string input = test::FromUtf8({data, size});
  const std::size_t line_end = input.find(u'\n');
  if (line_end == kNotFound) return 0;
  const std::u16string pattern = input.substr(0, line_end);
  const std::u16string text = input.substr(line_end + 1);
  const bool ignore_case = size % 2 == 0;

  RegExp reg;
  reg.Global(true);
  reg.IgnoreCase(ignore_case);
  try {
    reg.Pattern(pattern);
  } catch (const RegExpError&) {
    return 0;
  }
  const MatchCollection matches = reg.Execute(text);
  if (reg.Test(text) != (matches.Count() > 0)) std::abort();

  std::size_t unmatched = text.size();
  for (const Match match : matches) unmatched -= match.Value().size();
  std::u16string rest = text;
  reg.Remove(rest);
  if (rest.size() != unmatched || rest != reg.Replace(text, u"")) std::abort();

  // PCRE2 reads a few sets, such as "[:a:]", as POSIX syntax and refuses them.
  const test::Pcre2Peer peer(pattern, ignore_case);
  const auto expected = peer.Compiled() ? peer.FindAll(text) : std::nullopt;
  if (expected && *expected != test::PlacesOf(matches, text)) std::abort();
  return 0;
}
