// The shipped DLLs against the sample site. tests/run_under_wine has picked a time zone in which it
// is about noon, far from the start of a broadcast day.
#include <gmock/gmock.h>

#include <set>

#include "guide/dates.h"
#include "platform/win32/win32_platform.h"
#include "support/win32/plugin_client.h"

namespace tidewire::test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::Not;

constexpr std::u16string_view kNikkanUrl = u"" NIKKAN_BASE_URL;
constexpr std::u16string_view kYahooUrl = u"" YAHOO_BASE_URL;
constexpr std::size_t kSampleProgrammes = 443;

class Guides : public HostTest {
 protected:
  Plugin Open(const std::wstring& module, std::u16string_view option_line) {
    WriteFileBytes(L"option_" + module + L".ini", ShiftJis(option_line));
    Plugin plugin = Load(module);
    plugin.Init(FromWide(Setting(L"SAMPLE_PROXY")));
    return plugin;
  }

  static StringList Build(const Plugin& plugin, short category) {
    EXPECT_TRUE(plugin.Make_NewsList(category));
    return plugin.Get_NewsList(category);
  }

  static std::u16string InDays(int days) {
    const auto today = std::chrono::floor<std::chrono::days>(Win32Platform().clock.Now());
    return FormatDate(today + std::chrono::days(days), u"");
  }

  static void ExpectLastRequest(std::initializer_list<std::u16string_view> url) {
    EXPECT_THAT(ReadFileBytes(L"Z:" + Setting(L"SAMPLE_LOG")),
                EndsWith(ShiftJis(Concat(url)) + "\n"));
  }
};

TEST_F(Guides, NikkanSportsServesADayInTheChosenArea) {
  const Plugin plugin = Open(L"nikkan_tv3", u";047;沖縄");
  const StringList lines = Build(plugin, 2);
  ExpectLastRequest({kNikkanUrl, u"tv.php?mode=06&site=007&category=tn&sdate=", InDays(1),
                     u"&shour=05&lhour=24&area=047&stationbar=7,13,18&template=program"});
  ASSERT_EQ(lines.size(), kSampleProgrammes);
  EXPECT_EQ(lines[1], u"港町ものがたり 05:00～06:00 みなと教育 [ドラマ]");
  EXPECT_EQ(lines[4], u"うたの波止場～名曲集 05:00～05:55 いそかぜTV [音楽]");

  constexpr short kDay = 2;
  EXPECT_EQ(plugin.Text(&IListing::Get_Title, kDay, 2), lines[1]);
  EXPECT_EQ(plugin.Text(&IListing::Get_Date, kDay, 2), u"05:00");
  EXPECT_EQ(plugin.Text(&IListing::Get_URL, kDay, 2),
            Concat({kNikkanUrl, u"tv.php?mode=04&site=007&show=1"}));
  EXPECT_EQ(plugin.Text(&IListing::Get_URL, kDay, 6), kNikkanUrl);
  EXPECT_EQ(
      plugin.Text(&IListing::Get_Contents, kDay, 2),
      Concat({u"\r\n[内容] &rr;「港町ものがたり」は見本用の架空の番組です。"
              u"再放送は深夜1:30から。\r\n\r\n"
              u"[番組データ] &rr;灯台守の秘密　[出演]磯部航,　&rr;汐見凪　[作者]浜田灯\r\n\r\n"
              u"[番組属性] &rr;ステレオ放送,文字多重放送\r\n\r\n[iEPG] ",
              kNikkanUrl, u"iepg.php?site=007&station=0001&sdate=", InDays(1), u"&stime=0500"}));
}

TEST_F(Guides, YahooServesEachBandInTheChosenArea) {
  const struct {
    short category;
    std::u16string path;
    std::u16string_view channel;
  } bands[] = {{2, u"vhf/hokk/" + InDays(1) + u"24.html?g=1", u"5ch"},
               {11, u"uhf_bs/hokk/" + InDays(2) + u"24.html?g=1", u"U5ch"},
               {24, u"bs_digital/hokk/" + InDays(7) + u"24.html", u"BS5ch"}};
  const Plugin plugin = Open(L"yahoo_tv2", u";hokk;北海道");
  for (const auto& [category, path, channel] : bands) {
    const StringList lines = Build(plugin, category);
    ExpectLastRequest({kYahooUrl, path});
    ASSERT_EQ(lines.size(), kSampleProgrammes);
    EXPECT_EQ(lines[4],
              Concat({u"うたの波止場～名曲集 04:00～04:55 いそかぜTV(", channel, u") [音楽]"}));
    EXPECT_EQ(plugin.Text(&IListing::Get_Date, category, 2), u"04:00");
    EXPECT_EQ(plugin.Text(&IListing::Get_URL, category, 2), Concat({kYahooUrl, u"detail/1.html"}));
    EXPECT_EQ(plugin.Text(&IListing::Get_Contents, category, 2),
              u"\r\n[内容] &rr;「港町ものがたり」は見本用の架空の番組です。\r\n"
              u"再放送は深夜1:30から。\r\n\r\n[番組属性] &rr;ステレオ,文字放送\r\n\r\n"
              u"[Ｇコード] &rr;20400\r\n\r\n");
  }
}

TEST_F(Guides, TodaysListHasLostTheMorningAndKeptTheSmallHours) {
  for (const wchar_t* module : {L"nikkan_tv", L"yahoo_tv"}) {
    const Plugin plugin = Open(module, u"");
    const StringList lines = Build(plugin, 1);
    EXPECT_EQ(plugin.Get_NewsNum(1), std::ssize(lines));
    std::multiset<std::u16string> hours;
    for (LONG idx = 1; idx <= std::ssize(lines); ++idx) {
      hours.insert(plugin.Text(&IListing::Get_Date, short{1}, idx).substr(0, 2));
    }
    EXPECT_THAT(hours, Not(Contains(u"09")));
    EXPECT_GT(hours.count(u"15"), 12U);
    EXPECT_GT(hours.count(u"00"), 12U);  // more than the 12 that stay as each station's last
  }
}

}  // namespace
}  // namespace tidewire::test
