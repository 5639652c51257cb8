#include "parser_nikkan/nikkan_profile.h"

#include "parser_nikkan/nikkan_program_analizer.h"
#include "parser_nikkan/site_settings.h"

namespace tidewire::nikkan {

SiteProfile Profile(std::u16string_view module_name) {
  return {
      .module_name = module_name,
      .category_names =
          u",今日の番組表,明日の番組表,あさっての番組表,３日後の番組表"
          u",４日後の番組表,５日後の番組表,６日後の番組表,７日後の番組表",
      .category_num = 8,
      .default_option_line = u";008;東京",
      .base_url = kBaseUrl,
      .link_form = LinkForm::relative,
      .date_field = field::start_time,
      .stored_text = kStoredText,
      .analyzer_class = Create<CNikkanProgramAnalizer>,
  };
}

}  // namespace tidewire::nikkan
