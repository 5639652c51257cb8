// Page text to list lines, for both sites: sound pages of growing size, and flooded ones.
#include <benchmark/benchmark.h>

#include "heap_meter.h"
#include "parser_nikkan/nikkan_profile.h"
#include "parser_yahoo/yahoo_profile.h"
#include "sample_page.h"
#include "support/fake_guide.h"
#include "support/pages.h"

namespace tidewire::test {
namespace {

constexpr std::size_t kFloodSize = 1000000;

struct Site {
  std::string name;
  SiteProfile (*profile)(Text);
  std::vector<Text> flood_places;  // a flood goes in after the first of one of these
  Text empty_block;
};

const Site kSites[] = {
    {"nikkan",
     nikkan::Profile,
     {nikkan_page::kStation, u"<TR><TH ROWSPAN =12>", u"<TT>05:00　", u"</HTML>"},
     u"<TR></TR>"},
    {"yahoo",
     yahoo::Profile,
     {u"<tr align=center>", u"<tr><th rowspan=12>", u"width='100%'>", u"</tr>\n "},
     u"<table></table>"},
};

void Measure(benchmark::State& state, const Site& site, const std::u16string& page) {
  // As in a plug-in, each build has a new parser but finds the patterns already compiled.
  FakeGuide guide(site.profile(u""));
  std::size_t lines = 0;
  const auto build = [&] {
    guide.Read(page, /*category=*/2);
    lines = guide.parser->Get_ProgramLists().size();
    guide.RenewParser();
  };
  const std::size_t peak = PeakHeapBytes(build);
  while (state.KeepRunning()) build();

  const auto text_bytes = static_cast<double>(page.size() * sizeof(char16_t));
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["text_bytes"] = text_bytes;
  state.counters["peak_bytes"] = static_cast<double>(peak);
}

void RegisterFlood(const Site& site, Text unit, std::size_t place) {
  constexpr const char* kPlaceNames[] = {"header", "grid", "programme", "tail"};
  const std::string name = "flood/" + site.name + "/" + ToUtf8(unit) + " in " + kPlaceNames[place];
  benchmark::RegisterBenchmark(name.c_str(), [&site, unit, place](benchmark::State& state) {
    std::u16string page = SamplePage(site.name, 1);
    const Text marker = site.flood_places[place];
    if (page.find(marker) == kNotFound) state.SkipWithError("the sample page has changed");
    page.insert(page.find(marker) + marker.size(), Repeat(unit, kFloodSize / unit.size()));
    Measure(state, site, page);
  })->MinTime(0.1);
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Site& site : kSites) {
    for (const int scale : {1, 10, 100}) {
      const std::string name = "page/" + site.name + "/" + std::to_string(scale);
      benchmark::RegisterBenchmark(name.c_str(), [&site, scale](benchmark::State& state) {
        Measure(state, site, SamplePage(site.name, scale));
      });
    }
    for (const Text unit : std::initializer_list<Text>{u"<IMG SRC=", u"<img src", u"<font", u"<td",
                                                       u"<table>", site.empty_block, u"a"}) {
      for (std::size_t place = 0; place < site.flood_places.size(); ++place) {
        RegisterFlood(site, unit, place);
      }
    }
  }
  return true;
}();

}  // namespace
}  // namespace tidewire::test
