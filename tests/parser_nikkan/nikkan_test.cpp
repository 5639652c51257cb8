/*
 * Follows this site's pages from the requested address through the listing to the contents text. A
 * listing page becomes records of ten fields, and Contents joins such a record with what the
 * programme's detail page says. The field tests call List first, because Field and Contents take
 * item numbers, which refer to the list it builds.
 */
#include <gmock/gmock.h>

#include "parser_nikkan/nikkan_profile.h"
#include "parser_nikkan/nikkan_program_analizer.h"
#include "support/fake_guide.h"
#include "support/pages.h"

namespace tidewire::test {
namespace {

using namespace nikkan_page;
using testing::ElementsAre;
namespace field = nikkan::field;

constexpr Text kIepgPath = u"iepg.php?site=007&station=0031&sdate=20050401&x";

class Nikkan : public testing::Test {
 protected:
  // Makes these cells the items.
  void List(Text cells) {
    ASSERT_TRUE(guide.Read(Page(Row(cells))));
    guide.parser->Get_ProgramLists();
  }

  std::u16string Field(FieldNumber number) { return guide.parser->Get_ProgramParam(1, number); }

  FakeGuide guide{nikkan::Profile(u"")};
  const std::u16string iepg_line = Concat({u"[iEPG] http://site/", kIepgPath});
};

TEST_F(Nikkan, AsksForTheCategorysDayInTheArea) {
  // Category 3 is two days after the broadcast day of 1 April, hence sdate=20050403.
  guide.Read(u"", 3);
  EXPECT_THAT(guide.platform.http.urls,
              ElementsAre("http://site/tv.php?mode=06&site=007&category=tn&sdate=20050403&shour=05"
                          "&lhour=24&area=area&stationbar=7,13,18&template=program"));
}

TEST_F(Nikkan, AnAttemptFailsWithoutHeaderMarkerOrWholeRows) {
  EXPECT_TRUE(guide.Read(Page(u"")));
  // The first three pages have no usable station header ahead of the marker: one is in lower case,
  // one comes after the marker and one has a tag where the name should start. The other three hold
  // a row that is left open or written in lower case. A page with no rows at all, as above, does
  // count as read.
  for (const std::u16string& page : {
           Concat({u"<th align=middle class = station>A", kMarker}),
           Concat({kMarker, kStation, u"A"}),
           Concat({kStation, u"<B>A</B>", kMarker}),
           Page(u"<TR><TH>&nbsp;</TH>"),
           Page(u"<TR>" + Cell(u"13:00", u"t")),
           Page(u"<tr>" + Cell(u"13:00", u"t") + u"</tr>"),
       }) {
    EXPECT_FALSE(guide.Read(page)) << ToUtf8(page);
  }
}

TEST_F(Nikkan, ReadsLinkedAndBareStationsAndCutsTheirBars) {
  // The station names repeated between rows. The first cell spans two programme rows with two bars
  // in between; if the bars counted as rows, its span would be used up and b2 would land on the
  // first station instead of on B.
  const std::u16string bar = Row(u"<TH>&nbsp;</TH><TH>A</TH>");
  // A lower-case header counts only after the first one in the site's own spelling, so "too early"
  // is no station while B is. The header that holds only a tag adds no station either, or b1 would
  // not belong to B.
  ASSERT_TRUE(
      guide.Read(Concat({u"<th align=middle class = station>too early</th>", kStation,
                         u"<A HREF ='/'><font color=white>\tA &amp; </font></A></TH>", kStation,
                         u"<B>not read</B></TH><th align=middle class = station>B</th>", kMarker,
                         Row(Cell(u"13:00", u"a", u"2") + Cell(u"13:00", u"b1")), bar, bar,
                         Row(Cell(u"14:00", u"b2"))})));
  EXPECT_THAT(guide.parser->Get_ProgramLists(),
              ElementsAre(u"a 13:00～ A &amp; ", u"b1 13:00～14:00 B", u"b2 14:00 B"));
}

TEST_F(Nikkan, ACellFillsAllTenFields) {
  List(Cell(u"21:05", u"題[再]▽話", u"120", u"genreJ0"));
  StringList fields;
  for (FieldNumber number = 1; number <= 10; ++number) fields.push_back(Field(number));
  // The raw title is split at "▽": 題 is the title and 話 the programme data, while [再] is taken out
  // and becomes the attribute 再放送. The last two fields are the station's number and the position
  // within that station.
  EXPECT_THAT(fields,
              ElementsAre(u"題", u"tv.php?id=1", kIepgPath, u"21:05", u"2005/04/01 21:05:00", u"話",
                          u"ニュース", u"再放送", u"1", u"1"));
}

TEST_F(Nikkan, TheGenreIsTheClassesFirstLetter) {
  std::u16string genres;
  for (const char16_t letter : Text(u"JKFDGMHECIBAj1")) {
    // Only the letter right after "genre" decides, and its case matters: J is ニュース, but j gives
    // nothing, and neither do A and 1. The B behind it is ignored.
    List(Cell(u"21:00", u"t", u"1", Concat({u"genre", {&letter, 1}, u"B"})));
    genres += Field(field::genre) + u",";
  }
  EXPECT_EQ(genres,
            u"ニュース,生活,音楽,スポーツ,バラエティ,自然,教育,演芸,映画,アニメ,ドラマ,,,,");
}

TEST_F(Nikkan, SplitsATitleIntoTitleAttributesAndData) {
  const struct {
    // A known tag leaves the title and is spelled out in the attributes, once per occurrence. An
    // unknown one stays, and moves from the front to the end of the title. The data starts at the
    // first "▽" or credit tag; leading "▽" are dropped and later ones become "。", so "▽▽a▽b" gives
    // "a。b".
    Text raw, title, attribute, data;
  } cases[] = {
      {u"題[字]", u"題[字]", u"", u""},
      {u"[Ｓ][S1][S2][S3][SS][デ][Ｗ][二][文][双][新][再][手話][多][映][吹]題", u"題",
       u"ステレオ放送,SDTV1,SDTV2,SDTV3,サラウンドステレオ,データ放送,ワイドビジョン,二ヶ国語放送,"
       u"文字多重放送,双方向サービス,新番組,再放送,手話,音声多重放送,吹き替え",
       u""},
      {u"題 [s1][再]▽a[再]", u"題 ", u"再放送,再放送", u"a"},
      {u"[天気]題[ニュース]▽▽a▽b", u"題[ニュース][天気]", u"", u"a。b"},
      {u"題[ニュース][再]", u"題[ニュース]", u"再放送", u""},
      {u"▽a", u"", u"", u"a"},
      {u"題[出]A▽▽b", u"題", u"", u"[出]A。。b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.raw));
    List(Cell(u"21:00", c.raw));
    EXPECT_EQ(Field(field::title), c.title);
    EXPECT_EQ(Field(field::attribute), c.attribute);
    EXPECT_EQ(Field(field::program_data), c.data);
  }
  // Each of these tags ends the title just as "▽" does, and is itself kept in the data.
  for (const Text tag : {u"[監]", u"[出]", u"[解]", u"[作]", u"[ゲ]", u"[司]", u"[声]", u"[実]"}) {
    List(Cell(u"21:00", Concat({u"題", tag, u"A"})));
    EXPECT_EQ(Field(field::title), u"題");
  }
}

TEST_F(Nikkan, TheContentsJoinTheDetailPageAndTheRecord) {
  // A dot becomes a colon only when two digits follow it: 9・30 turns into 9:30, but 9・3 stays as
  // it is.
  List(Cell(u"21:00", u"題[再]▽9・30から9・3[出]A"));
  // Of the detail page only the first cell after the opening marker is used; neither "no" may
  // appear. Blanks, &NBSP; and line breaks within the text are dropped.
  EXPECT_EQ(guide.Contents(1,
                           u"<tr><td>no<!-- ↓詳細表示 --><TR><TD> 21・00&NBSP;の\r\n話 <br>"
                           u"<tr><td>no<!-- ↑詳細表示 -->"),
            u"\r\n[内容] &rr;21:00の話\r\n\r\n[番組データ] &rr;9:30から9・3　[出演]A\r\n\r\n"
            u"[番組属性] &rr;再放送\r\n\r\n" +
                iepg_line);
  EXPECT_EQ(guide.platform.http.urls.back(), "http://site/tv.php?id=1");
}

TEST_F(Nikkan, SectionsWithoutABodyAreLeftOut) {
  List(Cell(u"21:00", u"題"));
  for (const Text detail :
       {u"", u"<!-- ↓詳細表示 --><tr><td>x", u"<!-- ↓詳細表示 --><!-- ↑詳細表示 --><tr><td>x",
        u"<!-- ↓詳細表示 --><tr><td>  <!-- ↑詳細表示 -->"}) {
    EXPECT_EQ(guide.Contents(1, detail), u"\r\n" + iepg_line);
  }

  // Without a detail link there is no page to ask for, so Contents works from the record alone.
  // The addresses logged by the reads above are cleared first to make that visible.
  List(Cell(u"21:00", u"題", u"1", u"empty", /*detail_link=*/u""));
  guide.platform.http.urls.clear();
  EXPECT_EQ(guide.Contents(1, u""), u"\r\n" + iepg_line);
  EXPECT_THAT(guide.platform.http.urls, ElementsAre());
}

TEST_F(Nikkan, CreditsMoveToTheEndWithLabelsOnce) {
  // A credit runs up to the next tag or full-width space, and text after that space moves in front
  // of the credits. A repeated label directly after its own kind turns into a comma, but is
  // written again once another label has come between. In the third row [司] has no name after it
  // and stays as it was.
  const std::pair<Text, Text> cases[] = {
      {u"[出]A[出] B[司]C[出]D", u"　[出演]A,　&rr;B　[司会]C　[出演]D"},
      {u"[監]a[解]b[作]c[ゲ]d[声]e[実]f",
       u"　[監督]a　[解説]b　[作者]c　[ゲスト]d　[声優]e　[実況]f"},
      {u"[出]A　B[司]", u"B[司]　[出演]A"},
      {u"[司][出]A　B", u"[司]B　[出演]A"},
  };
  for (const auto& [raw, rewritten] : cases) {
    List(Repeat(Cell(u"21:00", raw), 2));
    for (const int idx : {1, 2}) {
      // Contents rewrites the record's data in place. The second call works on text that is
      // already rewritten and must leave it unchanged; the second, identical item shows that each
      // record is rewritten on its own.
      const std::u16string first = guide.Contents(idx, u"");
      EXPECT_EQ(guide.Contents(idx, u""), first);
      EXPECT_EQ(guide.parser->Get_ProgramParam(idx, field::program_data), rewritten);
    }
  }
}

}  // namespace
}  // namespace tidewire::test
