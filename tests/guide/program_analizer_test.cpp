// What both parsers share, tried mostly through the Nikkan Sports one.
#include <gmock/gmock.h>

#include "parser_nikkan/nikkan_profile.h"
#include "parser_yahoo/yahoo_profile.h"
#include "support/fake_guide.h"
#include "support/pages.h"

namespace tidewire::test {
namespace {

using namespace nikkan_page;
using testing::ElementsAre;

class Guide : public testing::Test {
 protected:
  // What is listed depends on the clock at the moment of this call, so one page, read once, can be
  // looked at from several times.
  StringList LinesAt(Text now) {
    guide.platform.clock.Set(now);
    return parser.Get_ProgramLists();
  }

  FakeGuide guide{nikkan::Profile(u"")};
  // Stays valid only as long as the guide keeps this same parser object.
  CProgramAnalizer& parser = *guide.parser;
};

TEST_F(Guide, AProgrammeIsListedUntilTheNextOnItsStationStarts) {
  ASSERT_TRUE(guide.Read(Page(Row(Cell(u"10:00", u"a1", u"1", u"genreB1") + Cell(u"10:00", u"b1")) +
                              Row(Cell(u"10:30", u"a2") + Cell(u"11:00", u"b2")))));
  EXPECT_THAT(LinesAt(u"2005/04/01 10:29:59"),
              ElementsAre(u"a1 10:00～10:30 A [ドラマ]", u"b1 10:00～11:00 B", u"a2 10:30～ A",
                          u"b2 11:00 B"));
  // The end is exclusive: at 10:30:00 sharp a1 gives way to a2. Programmes with nothing after them
  // on their station have no end and stay, even in the following year. The last record, b2, shows
  // no "～" in the first list but has one in the later two.
  EXPECT_THAT(LinesAt(u"2005/04/01 10:30:00"),
              ElementsAre(u"b1 10:00～11:00 B", u"a2 10:30～ A", u"b2 11:00～ B"));
  EXPECT_THAT(LinesAt(u"2006/01/01 00:00:00"), ElementsAre(u"a2 10:30～ A", u"b2 11:00～ B"));
}

TEST_F(Guide, ItemNumbersReferToTheLatestList) {
  ASSERT_TRUE(guide.Read(Page(Row(Cell(u"10:00", u"over")) + Row(Cell(u"11:00", u"on")))));
  EXPECT_EQ(parser.Get_ProgramNum(), 2);
  EXPECT_EQ(parser.Get_ProgramList(1), u"");
  EXPECT_EQ(parser.Get_ProgramText(1), u"");

  parser.Get_ProgramLists();
  // Turning the clock back to before both programmes changes nothing by itself, because the items
  // are fixed by the last call of Get_ProgramLists. Number 1 is still "on", whose station_pos of 2
  // counts the finished programme before it.
  guide.platform.clock.Set(u"2005/04/01 09:00:00");
  EXPECT_EQ(parser.Get_ProgramNum(), 1);
  EXPECT_EQ(parser.Get_ProgramParam(1, field::title), u"on");
  EXPECT_EQ(parser.Get_ProgramParam(1, field::station_pos), u"2");
  // Items and fields are both numbered from 1. With one item and ten fields, items 0 and 2 and
  // fields 0 and 11 lie just outside, and such numbers give an empty text.
  for (const auto& [idx, number] : {std::pair<int, FieldNumber>{0, 1}, {2, 1}, {1, 0}, {1, 11}}) {
    EXPECT_EQ(parser.Get_ProgramParam(idx, number), u"");
  }

  // A failed read also discards the items of the read before it.
  EXPECT_FALSE(guide.Read(u""));
  EXPECT_EQ(parser.Get_ProgramNum(), 0);
  EXPECT_THAT(parser.Get_ProgramLists(), ElementsAre());
}

TEST_F(Guide, ProgrammesWithoutAKnownEndOrAStationStayListed) {
  EXPECT_FALSE(guide.Read(
      Page(Row(Cell(u"10:00", u"a1")) + Row(Cell(u"24:00", u"a2")) + Cell(u"10:00", u"lost"))));
  // The line names 24:00 as the end of a1, but that end does not take a1 off the list. The third
  // cell stands outside a row and gets no station, so its line is empty, yet its fields can still
  // be read by its number.
  EXPECT_THAT(LinesAt(u"2006/01/01 00:00:00"),
              ElementsAre(u"a1 10:00～24:00 A", u"a2 24:00～ A", u""));
  EXPECT_EQ(parser.Get_ProgramList(3), u"");
  EXPECT_EQ(parser.Get_ProgramParam(3, field::title), u"lost");
}

TEST_F(Guide, ASuccessorOnADayThatDoesNotExistEndsNothing) {
  std::u16string successor = Cell(u"11:00", u"a2");
  // Moves the successor to 31 April. Its time still appears as the end of a1, but without a real
  // date it cannot mark a1 as over.
  successor.replace(successor.find(u"0401"), 4, u"0431");
  ASSERT_TRUE(guide.Read(Page(Row(Cell(u"10:00", u"a1")) + Row(successor))));
  EXPECT_THAT(LinesAt(u"2006/01/01 00:00:00"), ElementsAre(u"a1 10:00～11:00 A", u"a2 11:00 A"));
}

TEST_F(Guide, EachCellGoesToTheLeftmostFreeStation) {
  const auto cell = [](Text rowspan) { return Cell(u"13:00", u"t", rowspan); };
  const std::u16string filler = u"<TD ROWSPAN =1 CLASS = empty><TT>&nbsp;</TT></TD>";
  // Takes a place in the grid but yields no record. Places and records are paired in order, so in
  // "too many cells", where the fourth cell finds no station, the fourth record gets the place of
  // this cell, station 2.
  const std::u16string no_record = u"<TD ROWSPAN =1 CLASS = empty>x</TD>";
  const struct {
    const char* what;
    std::u16string rows;
    // One digit per record. A cell goes to the leftmost station that is filled for fewer rows than
    // have begun. After an empty row station 1 is therefore two rows short and takes two cells
    // before station 2 gets one: "112". A rowspan of 0 fills nothing, so the next cell lands on
    // station 1 as well.
    std::u16string stations;
  } cases[] = {
      {"spans", Row(cell(u"2") + cell(u"1") + cell(u"1")) + Row(cell(u"1") + cell(u"1")), u"12323"},
      {"a filler", Row(filler + cell(u"1")), u"2"},
      {"no span", Row(cell(u"0") + cell(u"1")), u"11"},
      {"an empty row", Row(cell(u"2")) + Row(u"") + Row(cell(u"1")), u"11"},
      {"a column that lags", Row(u"") + Row(cell(u"1") + cell(u"1") + cell(u"1")), u"112"},
      {"too many cells", Row(Repeat(cell(u"1"), 4)) + Row(filler + no_record), u"1232"},
      {"too few records", Row(cell(u"1") + no_record), u"1"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(guide.Read(Page(c.rows))) << c.what;
    std::u16string stations;
    for (int idx = 1; idx <= std::ssize(parser.Get_ProgramLists()); ++idx) {
      stations += parser.Get_ProgramParam(idx, field::station_idx);
    }
    EXPECT_EQ(stations, c.stations) << c.what;
  }
}

TEST_F(Guide, CountsGoBeyond16Bits) {
  constexpr std::size_t kMany = 66000;
  const std::u16string first_station_only = Repeat(Row(Cell(u"13:00", u"t")), kMany);
  ASSERT_TRUE(guide.Read(Page(first_station_only)));
  EXPECT_EQ(parser.Get_ProgramLists().size(), kMany);
  // In 16 bits 66000 would wrap to 464.
  EXPECT_EQ(parser.Get_ProgramParam(kMany, field::station_pos), u"66000");

  // Puts 66000 stations named S ahead of the page's own and as many fillers ahead of the cell, so
  // the programme belongs to station 66001, which is A. With a wrapped number it would land on one
  // of the S stations.
  ASSERT_TRUE(guide.Read(
      Repeat(Concat({kStation, u"S"}), kMany) +
      Page(Row(Repeat(u"<TD ROWSPAN =1 CLASS = empty>&nbsp;", kMany) + Cell(u"13:00", u"t")))));
  EXPECT_THAT(parser.Get_ProgramLists(), ElementsAre(u"t 13:00 A"));
}

TEST_F(Guide, AHugeStationNameIsAFailedAttempt) {
  const auto page = [](std::size_t length) {
    return Concat({kStation, Repeat(u"x", length), Page(Row(Cell(u"13:00", u"t")))});
  };
  // 256 characters is the longest name accepted; one more fails the whole read, not just that
  // station.
  EXPECT_TRUE(guide.Read(page(256)));
  EXPECT_FALSE(guide.Read(page(257)));
  EXPECT_EQ(parser.Get_ProgramNum(), 0);
}

TEST(BroadcastDate, FollowsTheSitesDayStartAndTheCategory) {
  const struct {
    SiteProfile (*profile)(Text);
    Text now;
    // Counts days from 1. The first site uses category - 1 as the offset, so 8 means seven days
    // on, here 29 February. The other starts again after each eight: 9 and 17 are offset 0, and 24
    // is offset 7. The broadcast day begins at 05:00 for the first and at 04:00 for the other.
    std::int16_t category;
    Text date;
  } cases[] = {
      {nikkan::Profile, u"2005/04/01 00:00:00", 1, u"2005/03/31"},
      {nikkan::Profile, u"2005/04/01 04:59:59", 1, u"2005/03/31"},
      {nikkan::Profile, u"2005/04/01 05:00:00", 1, u"2005/04/01"},
      {nikkan::Profile, u"2005/12/31 12:00:00", 2, u"2006/01/01"},
      {nikkan::Profile, u"2008/02/22 12:00:00", 8, u"2008/02/29"},
      {yahoo::Profile, u"2005/04/01 03:59:59", 9, u"2005/03/31"},
      {yahoo::Profile, u"2005/04/01 04:00:00", 17, u"2005/04/01"},
      {yahoo::Profile, u"2005/04/01 04:00:00", 24, u"2005/04/08"},
  };
  for (const auto& c : cases) {
    FakeGuide guide(c.profile(u""));
    guide.platform.clock.Set(c.now);
    // The page may be empty and the result ignored, since the date depends on the clock and the
    // category alone.
    guide.Read(u"", c.category);
    EXPECT_EQ(guide.parser->Get_ProgramDate(false), c.date);
  }
}

}  // namespace
}  // namespace tidewire::test
