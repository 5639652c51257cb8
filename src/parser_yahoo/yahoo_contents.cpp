// Makes a Yahoo! TV item's contents text from its record and its detail page.
#include "guide/contents_text.h"
#include "parser_yahoo/yahoo_program_analizer.h"

namespace tidewire::yahoo {
namespace {

using Text = std::u16string_view;

// <!-- - /CONTENTS_TITLE_TABLE --> … <small>paragraph</small> … </table>
constexpr Text kDetailCleanUpPattern = uR"(([\r\n\t]|<br>))";
constexpr Text kDetailOpening = u"<!-- - /CONTENTS_TITLE_TABLE -->";
constexpr Text kDetailClosing = u"</table>";
constexpr Text kParagraphPattern = u"<small>([^<]+)</small>";

constexpr Text kGcodeLabel = u"[Ｇコード] ";

}  // namespace

std::u16string CYahooProgramAnalizer::MakeContents(std::size_t program_number) {
  const PROGRAM_TYPE program = m_Programs[program_number - 1];

  ContentsText text;
  // The summary stands in for a detail page that says nothing, but not for one that is missing.
  if (const auto paragraphs = FetchParagraphs(program[field::detail_url])) {
    if (paragraphs->empty()) {
      text.AddSection(ContentsText::kDescriptionLabel, program[field::summary]);
    } else {
      text.AddLines(ContentsText::kDescriptionLabel, *paragraphs);
    }
  }
  text.AddSection(ContentsText::kAttributesLabel, program[field::attribute]);
  text.AddSection(kGcodeLabel, program[field::gcode]);
  return text.Finish(*m_RegExp);
}

// A line for each paragraph of the detail section; nothing if there is no such section to be had.
std::optional<std::u16string> CYahooProgramAnalizer::FetchParagraphs(Text detail_url) {
  if (detail_url.empty()) return std::nullopt;
  const std::u16string page = RemoveAll(kDetailCleanUpPattern, m_Http->Get_(detail_url));
  const auto section = FindSpan(page, kDetailOpening, kDetailClosing);
  if (!section) return std::nullopt;

  std::u16string lines;
  for (const Match paragraph : FindAll(kParagraphPattern, section->inside)) {
    lines.append(Trim(paragraph.SubMatches().Item(0))).append(ContentsText::kLineEnd);
  }
  return lines;
}

}  // namespace tidewire::yahoo
