// Puts together the text that the host shows as an item's body: a line end, then labelled sections.
#pragma once

#include <string>
#include <string_view>

#include "text/reg_exp.h"

namespace tidewire {

class ContentsText {
 public:
  static constexpr std::u16string_view kLineEnd = u"\r\n";
  static constexpr std::u16string_view kHostToken = u"&rr;";  // means something to the host only
  static constexpr std::u16string_view kDescriptionLabel = u"[内容] ";
  static constexpr std::u16string_view kAttributesLabel = u"[番組属性] ";

  // The label, the host's token, the body and an empty line; nothing if the body is empty.
  void AddSection(std::u16string_view label, std::u16string_view body);

  // The same for a body whose every line already has its line end.
  void AddLines(std::u16string_view label, std::u16string_view lines);

  void Append(std::u16string_view text) { m_Text += text; }

  // The whole text, with times written "9・30" turned into "9:30".
  std::u16string Finish(RegExp& reg) const;

 private:
  std::u16string m_Text{kLineEnd};
};

}  // namespace tidewire
