// The parser of the Nikkan Sports TV guide. nikkan_listing.cpp reads a day's page, and
// nikkan_contents.cpp a programme's detail page.
#pragma once

#include "guide/program_analizer.h"

namespace tidewire::nikkan {

namespace field {
using namespace tidewire::field;
inline constexpr FieldNumber detail_path = detail_link;  // relative to the base URL
inline constexpr FieldNumber iepg_path = 3;              // likewise
inline constexpr FieldNumber start_time = 4;
inline constexpr FieldNumber start_date = 5;
inline constexpr FieldNumber program_data = 6;  // what follows the title: topics and credits
}  // namespace field

class CNikkanProgramAnalizer final : public CProgramAnalizer {
 public:
  CNikkanProgramAnalizer(std::u16string_view base_url, Clock& clock)
      : CProgramAnalizer({field::start_time, field::start_date, std::chrono::hours(5)}, base_url,
                         clock) {}

 private:
  std::u16string ListingUrl(std::u16string_view local_code) const override;
  bool Clean_Page() override;
  bool Parse_Stations() override;
  bool Parse_Programs() override;
  bool Parse_Table() override;
  std::u16string MakeContents(std::size_t program_number) override;

  bool CutStationBars();
  void Parse_ProgramTitle();
  static GridCell ReadCell(const SubMatchList& groups);

  std::u16string RewriteCredits(std::u16string_view program_data);
  std::u16string FetchDescription(std::u16string_view detail_path);

  std::vector<bool> m_CreditsRewritten;  // for each of m_Programs
};

}  // namespace tidewire::nikkan
