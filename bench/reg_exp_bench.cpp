// RegExp beside its peers: each finds all matches, with their groups, of the three Nikkan Sports
// clean-up patterns and of the programme-cell pattern, in the text that the parser gives each.
#include <benchmark/benchmark.h>

#include <regex>

#include "parser_nikkan/nikkan_patterns.h"
#include "sample_page.h"
#include "support/pcre2_peer.h"

namespace tidewire::test {
namespace {

struct Search {
  std::u16string_view pattern;
  std::u16string text;
  std::size_t texts_found;  // matches and groups
};

RegExp SharedRegExp() {
  RegExp reg;
  reg.Global(true);
  reg.IgnoreCase(true);
  return reg;
}

std::vector<Search> Searches() {
  std::vector<Search> searches;
  RegExp reg = SharedRegExp();
  std::u16string page = SamplePage("nikkan", 1);
  const auto add = [&](std::u16string_view pattern) {
    reg.Pattern(pattern);
    searches.push_back({pattern, page, PlacesOf(reg.Execute(page), page).size()});
    page = reg.Replace(page, u"");
  };
  for (const auto pattern : nikkan::kCleanUpPatterns) add(pattern);
  add(nikkan::kProgramPattern);
  return searches;
}

// `prepare` compiles a search, and returns a function that runs it and counts the texts found.
void Measure(benchmark::State& state, const auto& prepare) {
  const std::vector<Search> searches = Searches();
  std::vector<std::function<std::size_t()>> runs;
  for (const Search& search : searches) {
    runs.push_back(prepare(search));
    if (runs.back()() != search.texts_found) state.SkipWithError("the matchers disagree");
  }
  while (state.KeepRunning()) {
    for (const auto& run : runs) benchmark::DoNotOptimize(run());
  }
}

void Ours(benchmark::State& state) {
  Measure(state, [](const Search& search) {
    return [&search, reg = SharedRegExp()]() mutable {
      reg.Pattern(search.pattern);
      const MatchCollection matches = reg.Execute(search.text);
      return matches.Count() * (1 + matches.Item(0).SubMatches().Count());
    };
  });
}

void StdWregex(benchmark::State& state) {
  Measure(state, [](const Search& search) {
    return [text = std::wstring(search.text.begin(), search.text.end()),
            regex = std::wregex(std::wstring(search.pattern.begin(), search.pattern.end()),
                                std::regex::icase | std::regex::optimize)] {
      std::size_t found = 0;
      for (std::wsregex_iterator it(text.begin(), text.end(), regex), end; it != end; ++it) {
        found += it->size();
      }
      return found;
    };
  });
}

void Pcre2(benchmark::State& state, bool jit) {
  Measure(state, [jit](const Search& search) {
    return [&search, peer = std::make_shared<Pcre2Peer>(search.pattern, true, jit)] {
      return peer->FindAll(search.text).value().size();
    };
  });
}

BENCHMARK(Ours)->Name("patterns/RegExp");
BENCHMARK(StdWregex)->Name("patterns/std::wregex");
BENCHMARK_CAPTURE(Pcre2, plain, false)->Name("patterns/PCRE2");
BENCHMARK_CAPTURE(Pcre2, jit, true)->Name("patterns/PCRE2 JIT");

}  // namespace
}  // namespace tidewire::test
