// Builds the smallest pages that each site's parser accepts.
#pragma once

#include <string>
#include <string_view>

#include "text/strings.h"

namespace tidewire::test {

using Text = std::u16string_view;

inline std::u16string Repeat(Text text, std::size_t times) {
  std::u16string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

namespace nikkan_page {

inline constexpr Text kStation = u"<TH align=middle CLASS = station>";
inline constexpr Text kMarker = u"<!------------------- LIST1 ------------------->";
inline constexpr Text kDetailLink = u"<A HREF ='/tv.php?id=1'><IMG SRC='i.gif'></A>";

// The stations A, B and C above the given rows.
inline std::u16string Page(Text rows) {
  // The marker stands between the station headings and the rows, which are pasted in as given, so
  // `rows` can be several Row results joined together, or empty.
  return Concat({kStation, u"A</TH>", kStation, u"B</TH>", kStation, u"C</TH>", kMarker, rows});
}

inline std::u16string Row(Text cells) { return Concat({u"<TR>", cells, u"</TR>\r\n"}); }

// A programme of 1 April 2005.
inline std::u16string Cell(Text time, Text title, Text rowspan = u"1", Text style = u"genreZ1",
                           Text detail_link = kDetailLink) {
  // Nothing is escaped. With time 6:00 and title News the cell reads 6:00, a full-width space,
  // News, a line break and then the links. The date is fixed by sdate in the second link, whatever
  // the time, and an empty `detail_link` drops just the first link.
  return Concat({u"<TD ROWSPAN =", rowspan, u" CLASS = ", style, u" VALIGN =TOP><TT>", time, u"　",
                 title, u"<BR>\n", detail_link,
                 u"<A HREF ='/iepg.php?site=007&station=0031&sdate=20050401&x'></A></TT></TD>"});
}

}  // namespace nikkan_page

namespace yahoo_page {

inline constexpr Text kStations =
    u"<td><a href=/a>A</a></td><td><a href=/b>B</a></td><td><a href=/c>C</a></td>";

inline std::u16string Page(Text rows, Text stations = kStations) {
  // An empty row closes the table, so a page without rows still has two: the stations and that
  // one.
  return Concat({u"<!--- navi--><table border=1><tr>", stations, u"</tr>", rows,
                 u" <tr></tr></table><!--- link-->"});
}

inline std::u16string Row(Text cells) { return Concat({u"<tr>", cells, u"</tr>\r\n"}); }

inline std::u16string Block(Text time, Text title) {
  // A block is a whole row of the inner table, so several can be joined and passed to one Cell.
  return Concat({u"<tr><td></td><td>", time, u" <a href='/a/b'>", title, u"</a> S </td></tr>"});
}

inline std::u16string Cell(Text block, Text attributes = u" rowspan=1 bgcolor=#ffffff") {
  // The attributes follow the tag name directly, so they must begin with a space, as the default
  // does.
  return Concat({u"<td", attributes, u"><table>", block, u"</table></td>"});
}

}  // namespace yahoo_page
}  // namespace tidewire::test
