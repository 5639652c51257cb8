// One category's programmes: the store, the visible list and the steps of reading a listing page
// that both sites share. A site's parser derives from it and supplies what its pages look like.
//
// The visible list holds the programmes that had not ended at the latest Get_ProgramLists. Every
// `idx` is a position in that list, from 1, and one outside it gives the empty text.
//
// InitInstance and Get_ProgramText fetch a page, and the host may call any operation meanwhile.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fetch/http.h"
#include "guide/records.h"
#include "platform/platform.h"
#include "text/reg_exp.h"
#include "text/strings.h"

namespace tidewire {

class CProgramAnalizer {
 public:
  // Categories come in groups of this many days, each group beginning with today.
  static constexpr int kDaysPerGroup = 8;

  CProgramAnalizer(const CProgramAnalizer&) = delete;
  CProgramAnalizer& operator=(const CProgramAnalizer&) = delete;
  virtual ~CProgramAnalizer() = default;

  // Drops what it held, then fetches and reads the category's page. Returns whether all of it was
  // read; if not, what was read stays. `reg` must be global and ignore case.
  bool InitInstance(std::shared_ptr<CHttp> http, std::u16string_view local_code,
                    std::int16_t category, std::shared_ptr<RegExp> reg);

  // The length of the visible list; before there is one, the number of all programmes.
  std::int32_t Get_ProgramNum() const;

  // "title start～end station [genre]", or the empty text for a programme without a station.
  std::u16string Get_ProgramList(std::int32_t idx) const;

  // Rebuilds the visible list, and returns its lines.
  StringList Get_ProgramLists();

  std::u16string Get_ProgramParam(std::int32_t idx, FieldNumber param_idx) const;

  // The contents text. It fetches the programme's detail page every time.
  std::u16string Get_ProgramText(std::int32_t idx);

  // The broadcast date that InitInstance asks for: "20050401" for a URL, else "2005/04/01".
  std::u16string Get_ProgramDate(bool url_type = true) const;

 protected:
  struct SiteValues {
    FieldNumber start_time;  // "21:30"
    FieldNumber start_date;  // "2005/04/01 21:30:00"
    std::chrono::hours day_start;
  };

  struct GridCell {
    std::u16string_view rowspan;  // digits, or empty for none
    bool is_programme;
    std::u16string_view genre;
  };

  struct GridLayout {
    std::u16string_view row_opening;
    std::u16string_view row_closing;
    std::u16string_view cell_pattern;
    GridCell (*read_cell)(const SubMatchList& groups);
  };

  CProgramAnalizer(const SiteValues& site, std::u16string_view base_url, Clock& clock)
      : m_BaseUrl(base_url), m_Site(site), m_Clock(clock) {}

  // Walks the grid's rows from m_Pos, one column a station, and gives the nth programme cell's
  // station and genre to programme n. Returns false if the rows run out before the programmes.
  bool WalkGrid(const GridLayout& layout);

  // Each sets the shared pattern just before it uses it, as any fetch may have changed it.
  MatchCollection FindAll(std::u16string_view pattern, std::u16string_view text);
  std::u16string RemoveAll(std::u16string_view pattern, std::u16string text);

  std::u16string m_BaseUrl;
  std::u16string m_Html;  // the page, while it is being read
  std::size_t m_Pos = 0;  // where in it the grid's rows go on
  std::int16_t m_Category = 1;
  std::vector<STATION_TYPE> m_Stations;
  std::vector<PROGRAM_TYPE> m_Programs;  // in page order: programme number n is element n - 1
  std::shared_ptr<CHttp> m_Http;
  std::shared_ptr<RegExp> m_RegExp;

 private:
  virtual std::u16string ListingUrl(std::u16string_view local_code) const = 0;

  // The stages of reading m_Html, in order. The first that returns false ends the attempt.
  virtual bool Clean_Page() = 0;
  virtual bool Parse_Stations() = 0;
  virtual bool Parse_Programs() = 0;
  virtual bool Parse_Table() = 0;

  // m_Programs can change during a fetch, so this must copy what it needs beforehand.
  virtual std::u16string MakeContents(std::size_t program_number) = 0;

  void Clear();
  std::chrono::local_days BroadcastDateNow() const;
  bool StationNamesAreSane() const;
  std::optional<std::size_t> ProgramNumberOf(std::int32_t idx) const;
  const STATION_TYPE* StationOf(std::size_t program_number) const;
  std::u16string_view Get_NextProgramParam(std::size_t program_number, FieldNumber param_idx) const;

  SiteValues m_Site;
  Clock& m_Clock;
  std::chrono::local_days m_Date{};    // of the page, even if the day changed while it was fetched
  std::vector<std::size_t> m_ListIdx;  // the visible list, as programme numbers
};

}  // namespace tidewire
