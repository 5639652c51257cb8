// Reads a day's page of the Nikkan Sports guide: a header row of stations, then a grid with a
// column for each, interrupted now and then by a bar that repeats the stations' names.
#include <array>

#include "guide/dates.h"
#include "guide/name_table.h"
#include "parser_nikkan/nikkan_patterns.h"
#include "parser_nikkan/nikkan_program_analizer.h"

namespace tidewire::nikkan {
namespace {

using Text = std::u16string_view;

constexpr Text kHeaderCell = u"<TH align=middle CLASS = station>";
constexpr Text kGridMarker = u"<!------------------- LIST1 ------------------->";
constexpr Text kStationBar = u"<TR><TH>&nbsp;</TH>";
constexpr Text kRowOpening = u"<TR>";
constexpr Text kRowClosing = u"</TR>";

// <TH align=middle CLASS = station><A HREF ='…'><font color=white>name</font></A>
constexpr Text kStationPattern =
    u"<TH align=middle CLASS = station>(<A HREF =[^>]+><font color=[^>]+>){0,1}([^<]+)"
    u"(</font></A>){0,1}";
constexpr std::size_t kStationName = 1;

// <TD ROWSPAN =30 CLASS = genreB1><TT>, and then &nbsp; in a cell that only fills a gap
constexpr Text kCellPattern =
    u"<TD ROWSPAN =([0-9]{1,4}) CLASS = (genre([A-Z0-9]{2})|empty)>(<TT>){0,1}(&nbsp;){0,1}";
enum CellGroup : std::size_t { kRowspan, kGenreCode = 2, kFiller = 4 };

constexpr auto GenreLetters = std::to_array<NamedCode>({
    {u"J", u"ニュース"},
    {u"K", u"生活"},
    {u"F", u"音楽"},
    {u"D", u"スポーツ"},
    {u"G", u"バラエティ"},
    {u"M", u"自然"},
    {u"H", u"教育"},
    {u"E", u"演芸"},
    {u"C", u"映画"},
    {u"I", u"アニメ"},
    {u"B", u"ドラマ"},
});

// The tags that are taken out of a title. "[映]" just goes, and the last two move to its end.
constexpr Text kAttributeTagPattern =
    uR"((\[Ｓ\]|\[S1\]|\[S2\]|\[S3\]|\[SS\]|\[デ\]|\[Ｗ\]|\[二\]|\[文\]|\[双\]|\[新\]|\[再\]|)"
    uR"(\[手話\]|\[多\]|\[映\]|\[吹\]|\[ニュース\]|\[天気\]))";
constexpr auto AttributeTags = std::to_array<NamedCode>({
    {u"[Ｓ]", u"ステレオ放送"},
    {u"[S1]", u"SDTV1"},
    {u"[S2]", u"SDTV2"},
    {u"[S3]", u"SDTV3"},
    {u"[SS]", u"サラウンドステレオ"},
    {u"[デ]", u"データ放送"},
    {u"[Ｗ]", u"ワイドビジョン"},
    {u"[二]", u"二ヶ国語放送"},
    {u"[文]", u"文字多重放送"},
    {u"[双]", u"双方向サービス"},
    {u"[新]", u"新番組"},
    {u"[再]", u"再放送"},
    {u"[手話]", u"手話"},
    {u"[多]", u"音声多重放送"},
    {u"[吹]", u"吹き替え"},
});
constexpr Text kNewsTag = u"[ニュース]";
constexpr Text kWeatherTag = u"[天気]";

// The title proper ends at the first topic mark or credit tag.
constexpr Text kSplitPattern = uR"((▽|\[監\]|\[出\]|\[解\]|\[作\]|\[ゲ\]|\[司\]|\[声\]|\[実\]))";
constexpr Text kLeadingTopicMarksPattern = u"^▽+";

}  // namespace

std::u16string CNikkanProgramAnalizer::ListingUrl(Text local_code) const {
  return Concat({m_BaseUrl, u"tv.php?mode=06&site=007&category=tn&sdate=", Get_ProgramDate(true),
                 u"&shour=05&lhour=24&area=", local_code, u"&stationbar=7,13,18&template=program"});
}

bool CNikkanProgramAnalizer::Clean_Page() {
  for (const Text pattern : kCleanUpPatterns) m_Html = RemoveAll(pattern, std::move(m_Html));
  return true;
}

bool CNikkanProgramAnalizer::Parse_Stations() {
  const auto header = FindSpan(m_Html, kHeaderCell, kGridMarker);
  if (!header) return false;
  m_Pos = header->end - kGridMarker.size();

  const Text cells = Text(m_Html).substr(header->begin, m_Pos - header->begin);
  for (const Match match : FindAll(kStationPattern, cells)) {
    m_Stations.push_back({std::u16string(match.SubMatches().Item(kStationName))});
  }
  return CutStationBars() && !m_Stations.empty();
}

// The bars take no part in the grid's row spans. Returns false for one that never ends.
bool CNikkanProgramAnalizer::CutStationBars() {
  return ReplaceSpans(m_Html, kStationBar, kRowClosing, m_Pos, [](Text /*bar*/) { return Text(); });
}

bool CNikkanProgramAnalizer::Parse_Programs() {
  const MatchCollection cells = FindAll(kProgramPattern, m_Html);
  m_CreditsRewritten.assign(cells.Count(), false);
  m_Programs.reserve(cells.Count());
  for (const Match cell : cells) {
    const SubMatchList groups = cell.SubMatches();
    PROGRAM_TYPE& program = m_Programs.emplace_back();
    program[field::title] = groups.Item(kTitle);
    program[field::detail_path] = groups.Item(kDetail);
    program[field::iepg_path] = groups.Item(kIepg);
    program[field::start_time] = groups.Item(kTime);
    program[field::start_date] = JoinDateAndTime(
        Concat({groups.Item(kYear), u"/", groups.Item(kMonth), u"/", groups.Item(kDay)}),
        groups.Item(kTime));
    Parse_ProgramTitle();
  }
  return true;
}

// Splits the newest record's title, such as "旅[Ｓ]▽京都▽奈良[出]山田", into the title proper, the
// attributes and the programme data.
void CNikkanProgramAnalizer::Parse_ProgramTitle() {
  PROGRAM_TYPE& program = m_Programs.back();
  std::u16string& title = program[field::title];

  bool is_news = false;
  bool is_weather = false;
  const MatchCollection tags = FindAll(kAttributeTagPattern, title);
  for (const Match tag : tags) {
    is_news = is_news || tag.Value() == kNewsTag;
    is_weather = is_weather || tag.Value() == kWeatherTag;
    const Text name = NameOf(tag.Value(), AttributeTags);
    if (!name.empty()) program.AddAttribute(name);
  }
  if (tags.Count() > 0) title = RemoveAll(kAttributeTagPattern, std::move(title));

  const MatchCollection marks = FindAll(kSplitPattern, title);
  if (marks.Count() > 0) {
    const auto split = static_cast<std::size_t>(marks.Item(0).Value().data() - title.data());
    std::u16string& data = program[field::program_data];
    data = RemoveAll(kLeadingTopicMarksPattern, title.substr(split));
    std::ranges::replace(data, u'▽', u'。');
    title.resize(split);
  }

  if (is_news) title += kNewsTag;
  if (is_weather) title += kWeatherTag;
}

bool CNikkanProgramAnalizer::Parse_Table() {
  return WalkGrid({kRowOpening, kRowClosing, kCellPattern, ReadCell});
}

CProgramAnalizer::GridCell CNikkanProgramAnalizer::ReadCell(const SubMatchList& groups) {
  return {.rowspan = groups.Item(kRowspan),
          .is_programme = groups.Item(kFiller).empty(),
          .genre = NameOf(groups.Item(kGenreCode).substr(0, 1), GenreLetters)};
}

}  // namespace tidewire::nikkan
