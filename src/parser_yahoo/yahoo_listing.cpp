// Reads a day's page of the Yahoo! TV guide: a grid with a header row of stations and a column for
// each, whose programme cells hold a small table of their own, a block.
#include <array>

#include "guide/dates.h"
#include "guide/name_table.h"
#include "parser_yahoo/yahoo_program_analizer.h"

namespace tidewire::yahoo {
namespace {

using Text = std::u16string_view;

struct BroadcastGroup {
  Text path_segment;
  Text page_name;
};

constexpr auto BroadcastGroups = std::to_array<BroadcastGroup>({
    {u"vhf/", u"24.html?g=1"},     // 地上波
    {u"uhf_bs/", u"24.html?g=1"},  // UHF・BSアナログ
    {u"bs_digital/", u"24.html"},  // BSデジタル
});

constexpr Text kLineEndPattern = uR"([\n\r])";

// <!--- navi--> … <table …> the grid <tr>a closing row</tr> … <!--- link-->
constexpr Text kNavigationMarker = u"<!--- navi-->";
constexpr Text kTableTagOpening = u"<table";
constexpr Text kTagClosing = u">";
constexpr Text kRowTagOpening = u"<tr";
constexpr Text kLinkMarker = u"<!--- link-->";

// Removed from the grid in this order, which leaves the bare tags that the rest looks for.
constexpr auto kCleanUpPatterns = std::to_array<Text>({
    u"(<img src='?[^>]+>|</?small>|</?b>|</?font[^>]*>|<br>)",
    u"( colspan='?[0-9]+'?| class=n| align='?[a-z]+'?| border='?[0-9]+'?| tar[ge]{2}t='?[a-z]+'?|"
    u" valign='?[a-z]+'?| bordercolor=''| cellpadding='?[0-9]+'?| cellspacing='?[0-9]+'?|"
    u" width='?[0-9]+%'?)",
});

constexpr Text kRowOpening = u"<tr>";
constexpr Text kRowClosing = u"</tr>";
constexpr Text kBlockOpening = u"<table>";
constexpr Text kBlockClosing = u"</table>";
constexpr Text kProgramMarker = u"&prg;";  // stands in the grid for a block that has been read

// <td>channel<a href='link'>name</a></td>
constexpr Text kStationPattern = u"<td[^>]*>([^<]*)<a href='?([^>']+)'?>([^<]+)</a></td>";
enum StationGroup : std::size_t { kChannel, kStationLink, kStationName };

// <img alt='attribute' src=…>
constexpr Text kAttributeImagePattern = u"(<img alt='?([^> ']+)'? src=[^>]*>)";
constexpr std::size_t kAltText = 1;

// <tr><td></td><td>21:00 <a href='/link'>title</a>summary</td></tr><tr><td>(G-code)</td></tr>
constexpr Text kBlockPattern =
    u"<tr><td></td><td>([0-9]{2}:[0-9]{2})[^<]*<a href='?([^>']+)'?>([^<]*)</a>([^<]+)</td></tr>"
    uR"((<tr><td>\(([0-9]+)\)</td></tr>){0,1})";
enum BlockGroup : std::size_t { kTime, kLink, kTitle, kSummary, kGcode = 5 };

// <td rowspan=30 bgcolor=#ffffce>&prg;</td>
constexpr Text kCellPattern =
    u"<TD( rowspan='?([0-9]{1,4})'? bgcolor='?#([0-9a-f]{6})'?){0,1}>([^<]*)</TD>";
enum CellGroup : std::size_t { kRowspan = 1, kColor, kCellText };

constexpr auto GenreColors = std::to_array<NamedCode>({
    {u"ffffce", u"ドラマ"},
    {u"ffcf9c", u"グルメ料理"},
    {u"ffdddd", u"映画"},
    {u"ddffdd", u"音楽"},
    {u"eeddff", u"スポーツ"},
    {u"ddeeff", u"アニメ"},
});

// Keeps what lies between the grid table's opening tag and its last row, less the one character
// before that row. Returns false if the page has no such grid.
bool CutDownToGrid(std::u16string& page) {
  const auto tag = FindSpan(page, kTableTagOpening, kTagClosing, page.find(kNavigationMarker));
  if (!tag) return false;
  const std::size_t links = page.find(kLinkMarker, tag->end);
  if (links == kNotFound) return false;
  const std::size_t last_row = page.rfind(kRowTagOpening, links);
  if (last_row == kNotFound || last_row <= tag->end + 1) return false;
  page.erase(last_row - 1).erase(0, tag->end);
  return true;
}

}  // namespace

std::u16string CYahooProgramAnalizer::ListingUrl(Text local_code) const {
  const BroadcastGroup& group =
      BroadcastGroups.at(static_cast<std::size_t>((m_Category - 1) / kDaysPerGroup));
  return Concat(
      {m_BaseUrl, group.path_segment, local_code, u"/", Get_ProgramDate(true), group.page_name});
}

bool CYahooProgramAnalizer::Clean_Page() {
  m_Html = RemoveAll(kLineEndPattern, std::move(m_Html));
  if (!CutDownToGrid(m_Html)) return false;
  for (const Text pattern : kCleanUpPatterns) m_Html = RemoveAll(pattern, std::move(m_Html));
  return true;
}

bool CYahooProgramAnalizer::Parse_Stations() {
  const auto header = FindSpan(m_Html, kRowOpening, kRowClosing);
  if (!header) return false;
  m_Pos = header->end;

  for (const Match match : FindAll(kStationPattern, header->inside)) {
    const SubMatchList groups = match.SubMatches();
    std::u16string name(groups.Item(kStationName));
    if (!groups.Item(kChannel).empty()) name += Concat({u"(", groups.Item(kChannel), u")"});
    m_Stations.push_back({std::move(name), std::u16string(groups.Item(kStationLink))});
  }
  return !m_Stations.empty();
}

// Also takes the blocks out of the grid, so that only its own rows are left for the walk.
bool CYahooProgramAnalizer::Parse_Programs() {
  ReplaceSpans(m_Html, kBlockOpening, kBlockClosing, m_Pos, [this](Text block) {
    m_Programs.push_back(ReadBlock(block));
    return kProgramMarker;
  });
  SetStartDates();
  return true;
}

// A block that cannot be read still makes a record, as its cell takes a programme number.
PROGRAM_TYPE CYahooProgramAnalizer::ReadBlock(Text block) {
  PROGRAM_TYPE program;
  const MatchCollection images = FindAll(kAttributeImagePattern, block);
  for (const Match image : images) program.AddAttribute(image.SubMatches().Item(kAltText));

  const std::u16string rows = RemoveAll(kAttributeImagePattern, std::u16string(block));
  const MatchCollection matches = FindAll(kBlockPattern, rows);
  if (matches.Count() == 0) return program;

  const SubMatchList groups = matches.Item(0).SubMatches();
  program[field::title] = groups.Item(kTitle);
  program[field::detail_url] = Concat({m_BaseUrl, groups.Item(kLink).substr(1)});
  program[field::start_time] = groups.Item(kTime);
  program[field::summary] = Trim(groups.Item(kSummary));
  program[field::gcode] = groups.Item(kGcode);
  return program;
}

// The page gives times but no dates. Its programmes come in start order, so the date moves on where
// the hour first drops from the twenties to below ten.
void CYahooProgramAnalizer::SetStartDates() {
  std::u16string date = Get_ProgramDate(false);
  bool rolled = false;
  Text previous_time;
  for (PROGRAM_TYPE& program : m_Programs) {
    const Text time = program[field::start_time];
    if (time.empty()) continue;
    if (!rolled && previous_time.starts_with(u'2') && time.starts_with(u'0')) {
      date = FormatDate(ParseDate(date).value() + std::chrono::days(1), u"/");
      rolled = true;
    }
    program[field::start_date] = JoinDateAndTime(date, time);
    previous_time = time;
  }
}

bool CYahooProgramAnalizer::Parse_Table() {
  return WalkGrid({kRowOpening, kRowClosing, kCellPattern, ReadCell});
}

CProgramAnalizer::GridCell CYahooProgramAnalizer::ReadCell(const SubMatchList& groups) {
  return {.rowspan = groups.Item(kRowspan),
          .is_programme = groups.Item(kCellText) == kProgramMarker,
          .genre = NameOf(ToLower(groups.Item(kColor)), GenreColors)};
}

}  // namespace tidewire::yahoo
