// The option file, which names a plug-in's viewing area: one line of Shift_JIS,
// ";local_code;area_name", in the process's current directory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "text/strings.h"

namespace tidewire {

class CSettings {
 public:
  static constexpr std::int16_t local_code = 1;
  static constexpr std::int16_t area_name = 2;

  CSettings(const Platform& platform, std::u16string_view default_line);

  // Reads the file, and repairs a missing or malformed one from the default line. A file that is
  // there but cannot be read is left alone, and the default serves for now.
  void InitInstance(std::u16string_view module_name);

  // Both pass over any idx but the two above, and any call before InitInstance. Set_ saves.
  void Set_(std::int16_t idx, std::u16string_view Value);
  std::u16string Get_(std::int16_t idx) const;

 private:
  std::optional<std::u16string> ReadFirstLine() const;
  bool HasField(std::int16_t idx) const;
  void Save_() const;

  Platform m_Platform;
  StringList m_DefaultFields;
  std::u16string m_FileName;
  StringList m_Fields;
};

}  // namespace tidewire
