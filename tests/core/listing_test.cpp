#include "core/listing.h"

#include <gmock/gmock.h>

#include "parser_nikkan/nikkan_profile.h"
#include "parser_yahoo/yahoo_profile.h"
#include "support/fake_platform.h"
#include "support/pages.h"

namespace tidewire::test {
namespace {

using namespace nikkan_page;
using testing::ElementsAre;
using testing::HasSubstr;

class Listing : public testing::Test {
 protected:
  CListing Make(const SiteProfile& site) {
    return {site, platform.Get(), std::make_shared<re>(site.stored_text, platform.code_pages)};
  }

  void Init() { ASSERT_TRUE(listing.InitInstance(u"agent", u"proxy", 1, 2, 3)); }

  void Build() {
    platform.Serve(page);
    ASSERT_TRUE(listing.Make_NewsList(1));
  }

  void ExpectNothingIn(std::int16_t category) {
    EXPECT_EQ(listing.Get_CategoryName(category), u"");
    EXPECT_FALSE(listing.Make_NewsList(category));
    EXPECT_EQ(listing.Get_NewsNum(category), 0);
    EXPECT_THAT(listing.Get_NewsList(category), ElementsAre());
    EXPECT_EQ(ItemTexts(category, 1), u"");
  }

  std::u16string ItemTexts(std::int16_t category, std::int32_t idx) {
    return listing.Get_Contents(category, idx) + listing.Get_URL(category, idx) +
           listing.Get_Title(category, idx) + listing.Get_Date(category, idx);
  }

  FakePlatform platform;
  const std::vector<std::string>& requests = platform.http.urls;
  const SiteProfile profile = nikkan::Profile(u"m");
  CListing listing = Make(profile);
  const std::u16string page =
      Page(Row(Cell(u"11:00", u"first▽one")) + Row(Cell(u"13:00", u"second", u"1", u"empty", u"")));
  const StringList lines = {u"first 11:00～13:00 A", u"second 13:00 A"};
};

TEST_F(Listing, OnlyTheCountAndTheOptionsAnswerBeforeInitInstance) {
  EXPECT_EQ(listing.Get_CategoryNum(), 8);
  EXPECT_THAT(listing.Get_Option(), ElementsAre(u"", u"0", u"1"));
  EXPECT_EQ(listing.Get_SourceName(), u"");
  EXPECT_THAT(listing.Get_CategoryNames(), ElementsAre());
  ExpectNothingIn(1);
}

TEST_F(Listing, AnInitInstanceThatFailsLeavesTheObjectUninitialised) {
  std::u16string stored(profile.stored_text.text);
  SiteProfile damageable = profile;
  damageable.stored_text.text = stored;
  CListing other = Make(damageable);
  ASSERT_TRUE(other.InitInstance(u"", u"", 0, 0, 0));
  stored[0] = u'?';
  EXPECT_THROW(other.InitInstance(u"", u"", 0, 0, 0), std::runtime_error);
  EXPECT_EQ(other.Get_SourceName() + other.Get_CategoryName(1), u"");
}

TEST_F(Listing, TheHostsSettingsReachTheSession) {
  Init();
  Build();
  EXPECT_THAT(std::vector(platform.http.calls.begin(), platform.http.calls.begin() + 4),
              ElementsAre("session agent proxy", "option 2=1", "option 6=2", "option 5=3"));
}

TEST_F(Listing, NumbersOutOfRangeGiveEmptyResults) {
  Init();
  Build();
  listing.Get_NewsList(1);
  for (const int category : {-1, 0, 9}) ExpectNothingIn(static_cast<std::int16_t>(category));
  for (const std::int32_t idx : {INT32_MIN, 0, 3}) EXPECT_EQ(ItemTexts(1, idx), u"");
}

TEST_F(Listing, ServesTheItemsOfTheLatestNewsList) {
  Init();
  Build();
  EXPECT_EQ(listing.Get_NewsNum(1), 2);
  EXPECT_EQ(ItemTexts(1, 1), profile.base_url);

  EXPECT_EQ(listing.Get_NewsList(1), lines);
  EXPECT_EQ(listing.Get_Title(1, 1), lines[0]);
  EXPECT_EQ(listing.Get_Date(1, 1), u"11:00");
  EXPECT_EQ(listing.Get_URL(1, 1), Concat({profile.base_url, u"tv.php?id=1"}));
  EXPECT_EQ(listing.Get_URL(1, 2), profile.base_url);
  EXPECT_EQ(listing.Get_NewsNum(2), 0);
}

TEST_F(Listing, AYahooPluginHasThreeBandsOfEightDays) {
  CListing yahoo = Make(yahoo::Profile(u"m"));
  yahoo.InitInstance(u"", u"", 0, 0, 0);
  StringList names{u""};
  for (const Text band : {u"地上波", u"UHF・BSアナログ", u"BSデジタル"}) {
    for (const Text day :
         {u"今日", u"明日", u"あさって", u"３日後", u"４日後", u"５日後", u"６日後", u"７日後"}) {
      names.push_back(Concat({day, u"の", band}));
    }
  }
  EXPECT_EQ(yahoo.Get_CategoryNames(), names);
  EXPECT_EQ(yahoo.Get_CategoryName(24), names[24]);
}

TEST_F(Listing, ACategoryIsAttemptedThreeTimesACallUntilItHoldsProgrammes) {
  Init();
  EXPECT_TRUE(listing.Make_NewsList(1));
  EXPECT_EQ(requests.size(), 3U);
  EXPECT_EQ(listing.Get_NewsNum(1), 0);

  platform.Serve(u"an error page");
  Build();
  EXPECT_EQ(requests.size(), 5U);
  EXPECT_TRUE(listing.Make_NewsList(1));
  EXPECT_EQ(requests.size(), 5U);
}

TEST_F(Listing, WhatTheLastFailedAttemptLeftCountsAsBuilt) {
  Init();
  for (std::size_t cells = 1; cells <= 3; ++cells) {
    platform.Serve(Page(Repeat(Cell(u"13:00", u"in no row"), cells)));
  }
  EXPECT_TRUE(listing.Make_NewsList(1));
  EXPECT_TRUE(listing.Make_NewsList(1));
  EXPECT_EQ(requests.size(), 3U);
  EXPECT_EQ(listing.Get_NewsNum(1), 3);
}

TEST_F(Listing, EveryOperationAnswersAfterAPageWithAnyStretchMissing) {
  const std::u16string other_page = yahoo_page::Page(
      Repeat(yahoo_page::Row(yahoo_page::Cell(yahoo_page::Block(u"13:00", u"t"))), 2));
  for (const auto& [site, whole] :
       {std::pair(profile, page), std::pair(yahoo::Profile(u"m"), other_page)}) {
    CListing cut = Make(site);
    for (std::size_t pos = 0; pos < whole.size(); pos += 3) {
      for (const std::size_t length : {std::size_t{5}, whole.size()}) {
        cut.InitInstance(u"", u"", 0, 0, 0);
        platform.http.replies.assign(3, {ToUtf8(std::u16string(whole).erase(pos, length))});
        ASSERT_TRUE(cut.Make_NewsList(1));
        std::int32_t idx = 0;
        for (const std::u16string& line : cut.Get_NewsList(1)) {
          EXPECT_EQ(cut.Get_Title(1, ++idx), line);
          EXPECT_LE(cut.Get_Date(1, idx).size(), 5U);
          EXPECT_TRUE(cut.Get_Contents(1, idx).starts_with(u"\r\n"));
          cut.Get_URL(1, idx);
        }
        EXPECT_EQ(cut.Get_NewsNum(1), idx);
      }
    }
  }
}

TEST_F(Listing, AfterExitInstanceBuiltCategoriesServeAndNoOthersAreBuilt) {
  Init();
  Build();
  listing.ExitInstance();
  EXPECT_TRUE(listing.Make_NewsList(1));
  EXPECT_FALSE(listing.Make_NewsList(2));
  EXPECT_EQ(listing.Get_NewsList(1), lines);
  listing.Get_Contents(1, 1);
  EXPECT_THAT(requests, ElementsAre(HasSubstr("area=008"), HasSubstr("id=1")));
}

TEST_F(Listing, ASecondInitInstanceStartsAfreshFromTheOptionFile) {
  Init();
  Build();
  platform.files.contents[u"option_m.ini"] = ";047;Okinawa";
  EXPECT_EQ(listing.Get_SourceName(), u"日刊スポーツ テレビ番組表(東京)");
  Init();
  EXPECT_EQ(listing.Get_SourceName(), u"日刊スポーツ テレビ番組表(Okinawa)");
  EXPECT_EQ(listing.Get_NewsNum(1), 0);
  Build();
  EXPECT_THAT(requests.back(), HasSubstr("area=047"));
}

TEST_F(Listing, ANestedBuildOfTheSameCategoryLeavesEverythingInItOnce) {
  const std::u16string other_station = Concat({kStation, u"X", kMarker});
  const struct {
    const char* what;
    Text outer, inner;
    bool init_first;
  } cases[] = {
      {"both succeed", page, page, false},
      {"the outer one fails", u"an error page", page, false},
      {"the inner one finds only stations", page, other_station, false},
      {"the outer one fails, on a parser since replaced", u"an error page", page, true},
  };
  for (const auto& c : cases) {
    Init();
    platform.Serve(c.outer);
    platform.Serve(c.inner);
    platform.messages.waiting = {[&] {
      if (c.init_first) Init();
      EXPECT_TRUE(listing.Make_NewsList(1));
    }};
    EXPECT_TRUE(listing.Make_NewsList(1));
    EXPECT_EQ(listing.Get_NewsList(1), lines) << c.what;
  }
}

TEST_F(Listing, AYahooPageKeepsTheDateItWasAskedForWhenItsFetchSpansTheDayStart) {
  const auto row = [](Text time) {
    return yahoo_page::Row(yahoo_page::Cell(yahoo_page::Block(time, u"t")));
  };
  CListing yahoo = Make(yahoo::Profile(u"m"));
  for (const bool nested_build_fails : {false, true}) {
    yahoo.InitInstance(u"", u"", 0, 0, 0);
    platform.clock.Set(u"2005/04/02 03:59:59");
    platform.Serve(yahoo_page::Page(row(u"21:00") + row(u"03:00") + row(u"04:30")));
    platform.messages.waiting = {[&] {
      EXPECT_THAT(requests.back(), HasSubstr("/20050401"));
      platform.clock.Set(u"2005/04/02 04:00:00");
      if (nested_build_fails) yahoo.Make_NewsList(1);
    }};
    EXPECT_TRUE(yahoo.Make_NewsList(1));
    EXPECT_THAT(yahoo.Get_NewsList(1), ElementsAre(u"t 03:00～04:30 A", u"t 04:30～ A"));
  }
}

TEST_F(Listing, AttemptsEndWithExitInstanceAndGoOnAfterInitInstance) {
  Init();
  platform.Serve(u"an error page");
  platform.messages.waiting = {[&] { listing.ExitInstance(); }};
  EXPECT_TRUE(listing.Make_NewsList(1));
  EXPECT_EQ(requests.size(), 1U);

  Init();
  platform.Serve(u"an error page");
  platform.messages.waiting = {[&] { Init(); }};
  Build();
  EXPECT_EQ(listing.Get_NewsList(1), lines);
}

TEST_F(Listing, GetContentsFinishesForTheProgrammeItBeganWith) {
  Init();
  Build();
  listing.Get_NewsList(1);
  platform.Serve(u"<!-- ↓詳細表示 --><tr><td>detail<!-- ↑詳細表示 -->");
  platform.messages.waiting = {[&] {
    platform.clock.Set(u"2005/04/01 14:00:00");
    EXPECT_EQ(listing.Get_NewsList(1).size(), 1U);
    Init();
  }};
  EXPECT_THAT(ToUtf8(listing.Get_Contents(1, 1)),
              HasSubstr("&rr;detail\r\n\r\n[番組データ] &rr;one"));
}

}  // namespace
}  // namespace tidewire::test
