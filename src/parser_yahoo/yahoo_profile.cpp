#include "parser_yahoo/yahoo_profile.h"

#include "parser_yahoo/site_settings.h"
#include "parser_yahoo/yahoo_program_analizer.h"

namespace tidewire::yahoo {

SiteProfile Profile(std::u16string_view module_name) {
  return {
      .module_name = module_name,
      .category_names =
          u",今日の地上波,明日の地上波,あさっての地上波,３日後の地上波"
          u",４日後の地上波,５日後の地上波,６日後の地上波,７日後の地上波"
          u",今日のUHF・BSアナログ,明日のUHF・BSアナログ,あさってのUHF・BSアナログ"
          u",３日後のUHF・BSアナログ,４日後のUHF・BSアナログ,５日後のUHF・BSアナログ"
          u",６日後のUHF・BSアナログ,７日後のUHF・BSアナログ"
          u",今日のBSデジタル,明日のBSデジタル,あさってのBSデジタル,３日後のBSデジタル"
          u",４日後のBSデジタル,５日後のBSデジタル,６日後のBSデジタル,７日後のBSデジタル",
      .category_num = 24,
      .default_option_line = u";tokyo;東京",
      .base_url = kBaseUrl,
      .link_form = LinkForm::absolute,
      .date_field = field::start_time,
      .stored_text = kStoredText,
      .analyzer_class = Create<CYahooProgramAnalizer>,
  };
}

}  // namespace tidewire::yahoo
