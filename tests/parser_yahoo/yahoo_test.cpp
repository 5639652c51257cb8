/*
 * Follows this site's pages from the requested address to the contents text, with a block of
 * markup for each programme inside the cells of the grid. A cell supplies the station, the genre
 * and the attributes, and its block supplies the time, link, title and summary. List reads the
 * rows and builds the items, which Column and Contents then look up by number, so it has to run
 * first.
 */
#include <gmock/gmock.h>

#include "parser_yahoo/yahoo_profile.h"
#include "parser_yahoo/yahoo_program_analizer.h"
#include "support/fake_guide.h"
#include "support/pages.h"

namespace tidewire::test {
namespace {

using namespace yahoo_page;
using testing::ElementsAre;
namespace field = yahoo::field;

class Yahoo : public testing::Test {
 protected:
  // Makes every programme of these rows an item.
  void List(Text rows) {
    // Category 2 is the day after 1 April, which is why the start dates below begin at 2005/04/02.
    ASSERT_TRUE(guide.Read(Page(rows), /*category=*/2));
    guide.parser->Get_ProgramLists();
  }

  // One field of every item.
  StringList Column(FieldNumber number) {
    StringList texts;
    for (int idx = 1; idx <= guide.parser->Get_ProgramNum(); ++idx) {
      texts.push_back(guide.parser->Get_ProgramParam(idx, number));
    }
    return texts;
  }

  FakeGuide guide{yahoo::Profile(u"")};
  // A block is two table rows: the first holds the time, link, title and summary, the second the
  // number that becomes field 6. Its attributes are quoted, unquoted or empty on purpose, to show
  // which spellings are accepted.
  const std::u16string full_block =
      u"<tr><td><img src=x></td><td class=n><small><b>21:00</b><img alt='X' src=x><br>"
      u"<a href=/a/b taregt=top>題</a> 9・30まで <img alt=Y src='y'></small></td></tr>"
      u"<tr valign='top' bordercolor=''>"
      u"<td colspan=2 align=right border=0 cellpadding=1 cellspacing='2'>(567)</td></tr>";
};

TEST_F(Yahoo, AsksForTheCategorysBandAndDayInTheArea) {
  // Eight categories, one for each day, share a band. Category 8 is the last day of the first
  // band, seven days after 1 April, while 9 and 17 are the first day of the second and third.
  for (const int category : {8, 9, 17}) guide.Read(u"", static_cast<std::int16_t>(category));
  EXPECT_THAT(guide.platform.http.urls, ElementsAre("http://site/vhf/area/2005040824.html?g=1",
                                                    "http://site/uhf_bs/area/2005040124.html?g=1",
                                                    "http://site/bs_digital/area/2005040124.html"));
}

TEST_F(Yahoo, AnAttemptFailsWithoutAGridAHeaderOrACellForEachBlock) {
  const std::u16string header = Concat({u"<tr>", kStations, u"</tr>"});
  // About the least that passes: the navi marker, a table with its header row, and a further row
  // start with the link marker. A line break inside the marker does no harm. The pages below each
  // upset one part of this, such as the order or the blank before "<tr".
  EXPECT_TRUE(guide.Read(u"<!--- na\r\nvi--><table>" + header + u" <tr<!--- link-->"));
  for (const std::u16string& page : {
           u"<table>" + header + u" <tr<!--- link-->",
           u"<table><!--- navi-->" + header + u" <tr<!--- link-->",
           u"<!--- link--><!--- navi--><table>" + header + u" <tr",
           u"<!--- navi--><table>" + header + u"<tr<!--- link-->",   // loses the ">" before "<tr"
           u"<!--- navi--><table>" + header + u"<!--- link--> <tr",  // the header is the last row
           std::u16string(u"<tr<!--- navi--><table><!--- link-->"),
           std::u16string(u"<!--- navi--><table><tr<!--- link-->"),
           Page(u"", u"<td>no link</td><td><a href=/a></a></td>"),
           Page(Row(Cell(Block(u"21:00", u"t"), u" bgcolor=#ffffff rowspan=1"))),
       }) {
    EXPECT_FALSE(guide.Read(page)) << ToUtf8(page);
  }
}

TEST_F(Yahoo, TextBeforeAStationsLinkGoesAfterItsName) {
  const std::u16string cell = Cell(Block(u"21:00", u"t"));
  // The text ahead of the link, "8ch ", ends up in brackets behind the name. The header cell
  // without a link is no station, so the second cell of the row belongs to B.
  ASSERT_TRUE(guide.Read(Page(Row(cell + cell),
                              u"<td id=1><font size=1>8ch <br><a href='/'>A</a></font></td>"
                              u"<td>skipped</td><TD><A HREF=/>B</A></TD>")));
  EXPECT_THAT(guide.parser->Get_ProgramLists(), ElementsAre(u"t 21:00～ A(8ch )", u"t 21:00 B"));
}

TEST_F(Yahoo, ABlockFillsAllTenFieldsFromItsFirstMatchAlone) {
  // The row ahead of the block and the second block after it add nothing to the fields. The colour
  // is in capitals here and still gives ドラマ. The summary keeps its "9・30"; the colon comes only
  // with the contents text.
  List(Row(Cell(u"<tr><td>before</td></tr>" + full_block + Block(u"22:00", u"after"),
                u" rowspan='2' bgcolor='#FFFFCE' width='10%'")));
  StringList fields;
  for (FieldNumber number = 1; number <= 10; ++number) fields.push_back(Column(number).at(0));
  EXPECT_THAT(fields, ElementsAre(u"題", u"http://site/a/b", u"21:00", u"2005/04/02 21:00:00",
                                  u"9・30まで", u"567", u"ドラマ", u"X,Y", u"1", u"1"));
}

TEST_F(Yahoo, TheGenreIsTheCellsColour) {
  std::u16string rows;
  for (const Text colour :
       {u"ffffce", u"ffcf9c", u"ffdddd", u"ddffdd", u"eeddff", u"ddeeff", u"000000"}) {
    // One row for each colour. The last colour belongs to no genre and leaves the field empty.
    rows += Row(Cell(Block(u"21:00", u"t"), Concat({u" rowspan=1 bgcolor=#", colour})));
  }
  List(rows);
  EXPECT_THAT(Column(field::genre),
              ElementsAre(u"ドラマ", u"グルメ料理", u"映画", u"音楽", u"スポーツ", u"アニメ", u""));
}

TEST_F(Yahoo, AnUnreadableBlockKeepsItsCellAndItsAttributes) {
  List(Row(u"<td rowspan=1 bgcolor=#eeeeee>&nbsp;</td>" +
           Cell(u"<img alt=X src=x><tr><td></td><td>21:00<a href=/a>no summary</a></td></tr>",
                /*attributes=*/u"") +
           Cell(Block(u"22:00", u"t"))));
  EXPECT_THAT(Column(field::title), ElementsAre(u"", u"t"));
  EXPECT_THAT(Column(field::attribute), ElementsAre(u"X", u""));
  // The blank cell holds station 1, so both programmes go to station 2. The unreadable block still
  // counts as an item, which keeps the later records paired with their own cells.
  EXPECT_THAT(Column(field::station_idx), ElementsAre(u"2", u"2"));
  EXPECT_EQ(guide.Contents(1, u""), u"\r\n[番組属性] &rr;X\r\n\r\n");
  // No link could be read from the block, so Contents asked for nothing and the one address is
  // that of the listing.
  EXPECT_EQ(guide.platform.http.urls.size(), 1U);
}

TEST_F(Yahoo, TheDateRollsOnceAtMidnightEvenAcrossAnUnreadableBlock) {
  std::u16string rows;
  // 00:15 comes after 23:30 and so belongs to 3 April, although a block without a readable time
  // lies between them. The step from 23:55 to 01:00 does not move the date again: within one
  // listing a station passes midnight once.
  for (const Text time : {u"04:00", u"23:30", u"--:--", u"00:15", u"23:55", u"01:00"}) {
    rows += Row(Cell(Block(time, u"t")));
  }
  List(rows);
  EXPECT_THAT(Column(field::start_date),
              ElementsAre(u"2005/04/02 04:00:00", u"2005/04/02 23:30:00", u"",
                          u"2005/04/03 00:15:00", u"2005/04/03 23:55:00", u"2005/04/03 01:00:00"));
}

TEST_F(Yahoo, TheSummaryStandsInOnlyForADetailSectionWithoutParagraphs) {
  const std::u16string marker = u"<small>no</small><!-- - /CONTENTS_TITLE_TABLE -->";
  // Paragraphs count only between the marker and a lower-case "</table>"; without that end there
  // is no description at all. A blank paragraph is still a paragraph and gives an empty
  // description. One that contains a tag other than a line break is none, so the summary steps in,
  // with 9・30 written as 9:30. Several paragraphs are joined by line breaks.
  const std::pair<std::u16string, Text> cases[] = {
      {marker + u"<small> a<BR>\tb </small><SMALL>21・00</SMALL></table><small>no</small>",
       u"[内容] &rr;ab\r\n21:00\r\n\r\n"},
      {marker + u"<small> </small></table>", u"[内容] &rr;\r\n\r\n"},
      {marker + u"<small><a>no</a></small></table>", u"[内容] &rr;9:30まで\r\n\r\n"},
      {marker + u"<small>no</small></TABLE>", u""},
      {u"", u""},
  };
  List(Row(Cell(full_block)));
  for (const auto& [detail, description] : cases) {
    EXPECT_EQ(
        guide.Contents(1, detail),
        Concat({u"\r\n", description, u"[番組属性] &rr;X,Y\r\n\r\n[Ｇコード] &rr;567\r\n\r\n"}));
  }
  EXPECT_EQ(guide.platform.http.urls.back(), "http://site/a/b");
}

}  // namespace
}  // namespace tidewire::test
