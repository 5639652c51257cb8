#include "guide/program_analizer.h"

#include <algorithm>
#include <utility>

#include "guide/column_walk.h"
#include "guide/dates.h"

namespace tidewire {
namespace {

constexpr std::size_t kLongestStationName = 256;

// Empties a container and frees its memory, which clear() does not.
template <class Container>
void GiveBack(Container& container) {
  Container().swap(container);
}

// Reads a few digits, or none as 0.
std::size_t NumberIn(std::u16string_view digits) {
  return static_cast<std::size_t>(ParseInt32(digits).value_or(0));
}

}  // namespace

bool CProgramAnalizer::InitInstance(std::shared_ptr<CHttp> http, std::u16string_view local_code,
                                    std::int16_t category, std::shared_ptr<RegExp> reg) {
  m_Http = std::move(http);
  m_Category = category;
  m_RegExp = std::move(reg);
  Clear();

  const std::chrono::local_days date = BroadcastDateNow();
  m_Date = date;
  std::u16string page = m_Http->Get_(ListingUrl(local_code));

  // A call that came in during the fetch may have built this category, and the host may be using
  // its item numbers already. One that failed may have left stations and a later date behind.
  if (!m_Programs.empty()) return true;
  Clear();
  m_Date = date;

  m_Html = std::move(page);
  try {
    const bool read = Clean_Page() && Parse_Stations() && StationNamesAreSane() &&
                      Parse_Programs() && Parse_Table();
    GiveBack(m_Html);
    return read;
  } catch (...) {
    // Memory has run out. The host needs it back, and the category must not count as built.
    GiveBack(m_Html);
    Clear();
    throw;
  }
}

std::int32_t CProgramAnalizer::Get_ProgramNum() const {
  return static_cast<std::int32_t>(m_ListIdx.empty() ? m_Programs.size() : m_ListIdx.size());
}

std::u16string CProgramAnalizer::Get_ProgramList(std::int32_t idx) const {
  const auto number = ProgramNumberOf(idx);
  const STATION_TYPE* const station = number ? StationOf(*number) : nullptr;
  if (!station) return {};

  const PROGRAM_TYPE& program = m_Programs[*number - 1];
  // The very last item of a complete list has no "～". A host may rely on that.
  const bool has_dash = std::cmp_less(idx, m_Programs.size());
  const bool has_genre = !program[field::genre].empty();
  return Concat({program[field::title], u" ", program[m_Site.start_time], has_dash ? u"～" : u"",
                 Get_NextProgramParam(*number, m_Site.start_time), u" ", station->station_name,
                 has_genre ? u" [" : u"", program[field::genre], has_genre ? u"]" : u""});
}

StringList CProgramAnalizer::Get_ProgramLists() {
  // A programme ends as the next on its station starts. If that time is unknown, it stays.
  const std::chrono::local_seconds now = m_Clock.Now();
  m_ListIdx.clear();
  for (std::size_t number = 1; number <= m_Programs.size(); ++number) {
    const auto end = ParseDateAndTime(Get_NextProgramParam(number, m_Site.start_date));
    if (!end || *end > now) m_ListIdx.push_back(number);
  }

  StringList lines(m_ListIdx.size());
  std::int32_t idx = 0;
  for (std::u16string& line : lines) line = Get_ProgramList(++idx);
  return lines;
}

std::u16string CProgramAnalizer::Get_ProgramParam(std::int32_t idx, FieldNumber param_idx) const {
  const auto number = ProgramNumberOf(idx);
  if (!number || param_idx < 1 || param_idx > PROGRAM_TYPE::kFieldCount) return {};
  return m_Programs[*number - 1][param_idx];
}

std::u16string CProgramAnalizer::Get_ProgramText(std::int32_t idx) {
  const auto number = ProgramNumberOf(idx);
  return number ? MakeContents(*number) : std::u16string();
}

std::u16string CProgramAnalizer::Get_ProgramDate(bool url_type) const {
  return FormatDate(m_Date, url_type ? u"" : u"/");
}

bool CProgramAnalizer::WalkGrid(const GridLayout& layout) {
  ColumnWalk columns(m_Stations.size());
  for (std::size_t placed = 0; placed < m_Programs.size(); columns.NextRow()) {
    const auto row = FindSpan(m_Html, layout.row_opening, layout.row_closing, m_Pos);
    if (!row) return false;
    m_Pos = row->end;

    for (const Match match : FindAll(layout.cell_pattern, row->inside)) {
      const GridCell cell = layout.read_cell(match.SubMatches());
      const auto column = columns.Place(NumberIn(cell.rowspan));
      if (!column || !cell.is_programme || placed == m_Programs.size()) continue;

      PROGRAM_TYPE& program = m_Programs[placed++];
      STATION_TYPE& station = m_Stations[*column];
      station.program_idx.push_back(placed);
      program[field::genre] = cell.genre;
      program[field::station_pos] = ToDecimal(station.program_num());
      program[field::station_idx] = ToDecimal(*column + 1);
    }
  }
  return true;
}

MatchCollection CProgramAnalizer::FindAll(std::u16string_view pattern, std::u16string_view text) {
  m_RegExp->Pattern(pattern);
  return m_RegExp->Execute(text);
}

std::u16string CProgramAnalizer::RemoveAll(std::u16string_view pattern, std::u16string text) {
  m_RegExp->Pattern(pattern);
  m_RegExp->Remove(text);
  return text;
}

void CProgramAnalizer::Clear() {
  GiveBack(m_Stations);
  GiveBack(m_Programs);
  GiveBack(m_ListIdx);
}

std::chrono::local_days CProgramAnalizer::BroadcastDateNow() const {
  using std::chrono::days;
  const auto today = std::chrono::floor<days>(m_Clock.Now() - m_Site.day_start);
  return today + days((m_Category - 1) % kDaysPerGroup);
}

// Every list line repeats its station's name, so a huge one would multiply the page's size.
bool CProgramAnalizer::StationNamesAreSane() const {
  return std::ranges::all_of(m_Stations, [](const STATION_TYPE& station) {
    return station.station_name.size() <= kLongestStationName;
  });
}

std::optional<std::size_t> CProgramAnalizer::ProgramNumberOf(std::int32_t idx) const {
  if (idx < 1 || std::cmp_greater(idx, m_ListIdx.size())) return std::nullopt;
  return m_ListIdx[static_cast<std::size_t>(idx) - 1];
}

// Null for a programme that the grid walk did not reach.
const STATION_TYPE* CProgramAnalizer::StationOf(std::size_t program_number) const {
  const std::u16string& station_idx = m_Programs[program_number - 1][field::station_idx];
  return station_idx.empty() ? nullptr : &m_Stations[NumberIn(station_idx) - 1];
}

// A field of the programme that follows on the same station; empty if none does.
std::u16string_view CProgramAnalizer::Get_NextProgramParam(std::size_t program_number,
                                                           FieldNumber param_idx) const {
  const STATION_TYPE* const station = StationOf(program_number);
  if (!station) return {};
  const std::size_t station_pos = NumberIn(m_Programs[program_number - 1][field::station_pos]);
  if (station_pos >= station->program_num()) return {};
  return m_Programs[station->program_idx[station_pos] - 1][param_idx];
}

}  // namespace tidewire
