// The parser of the Yahoo! TV guide. yahoo_listing.cpp reads a day's page of one broadcast band,
// and yahoo_contents.cpp a programme's detail page.
#pragma once

#include "guide/program_analizer.h"

namespace tidewire::yahoo {

namespace field {
using namespace tidewire::field;
inline constexpr FieldNumber detail_url = detail_link;  // absolute
inline constexpr FieldNumber start_time = 3;
inline constexpr FieldNumber start_date = 4;
inline constexpr FieldNumber summary = 5;
inline constexpr FieldNumber gcode = 6;  // the number that sets a video recorder's timer
}  // namespace field

class CYahooProgramAnalizer final : public CProgramAnalizer {
 public:
  CYahooProgramAnalizer(std::u16string_view base_url, Clock& clock)
      : CProgramAnalizer({field::start_time, field::start_date, std::chrono::hours(4)}, base_url,
                         clock) {}

 private:
  std::u16string ListingUrl(std::u16string_view local_code) const override;
  bool Clean_Page() override;
  bool Parse_Stations() override;
  bool Parse_Programs() override;
  bool Parse_Table() override;
  std::u16string MakeContents(std::size_t program_number) override;

  PROGRAM_TYPE ReadBlock(std::u16string_view block);
  void SetStartDates();
  static GridCell ReadCell(const SubMatchList& groups);

  std::optional<std::u16string> FetchParagraphs(std::u16string_view detail_url);
};

}  // namespace tidewire::yahoo
