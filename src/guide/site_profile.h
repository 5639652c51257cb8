// The constants in which one plug-in differs from another. Each site's folder supplies its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "guide/program_analizer.h"

namespace tidewire {

// A table of built-in texts as tools/make_site_settings.py scrambled it.
struct StoredText {
  std::int32_t index;  // selects the pseudo-random sequence
  std::u16string_view text;
  std::size_t entry_count;
};

enum class LinkForm { relative, absolute };

struct SiteProfile {
  std::u16string_view module_name;     // names the class and the option file
  std::u16string_view category_names;  // each preceded by ","
  std::int16_t category_num;
  std::u16string_view default_option_line;
  std::u16string_view base_url;  // scheme, host and "/"
  LinkForm link_form;            // of a programme's detail link
  FieldNumber date_field;        // holds a programme's start time
  StoredText stored_text;
  std::shared_ptr<CProgramAnalizer> (*analyzer_class)(std::u16string_view base_url, Clock& clock);
};

// Makes a class a value for SiteProfile::analyzer_class.
template <class Analyzer>
std::shared_ptr<CProgramAnalizer> Create(std::u16string_view base_url, Clock& clock) {
  return std::make_shared<Analyzer>(base_url, clock);
}

}  // namespace tidewire
