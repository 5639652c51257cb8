#include "guide/contents_text.h"

#include "text/strings.h"

namespace tidewire {
namespace {

constexpr std::u16string_view kDottedTimePattern = u"([0-9]{1,2})・([0-9]{2})";

}  // namespace

void ContentsText::AddSection(std::u16string_view label, std::u16string_view body) {
  if (!body.empty()) AddLines(label, Concat({body, kLineEnd}));
}

void ContentsText::AddLines(std::u16string_view label, std::u16string_view lines) {
  m_Text += Concat({label, kHostToken, lines, kLineEnd});
}

std::u16string ContentsText::Finish(RegExp& reg) const {
  reg.Pattern(kDottedTimePattern);
  return reg.Replace(m_Text, u"$1:$2");
}

}  // namespace tidewire
