// Makes a Nikkan Sports item's contents text from its record and its detail page.
#include <array>

#include "guide/contents_text.h"
#include "guide/name_table.h"
#include "parser_nikkan/nikkan_program_analizer.h"

namespace tidewire::nikkan {
namespace {

using Text = std::u16string_view;

// [出]name: only the first name after a tag is a credit
constexpr Text kCreditPattern =
    uR"((\[監\]|\[出\]|\[解\]|\[作\]|\[ゲ\]|\[司\]|\[声\]|\[実\])[ 　]*([^[ 　]+)[ 　]*)";
enum CreditGroup : std::size_t { kTag, kName };

constexpr auto CreditTags = std::to_array<NamedCode>({
    {u"[監]", u"[監督]"},
    {u"[出]", u"[出演]"},
    {u"[解]", u"[解説]"},
    {u"[作]", u"[作者]"},
    {u"[ゲ]", u"[ゲスト]"},
    {u"[司]", u"[司会]"},
    {u"[声]", u"[声優]"},
    {u"[実]", u"[実況]"},
});

// <!-- ↓詳細表示 --><table><tr><td>description</td></tr>…<!-- ↑詳細表示 -->
constexpr Text kDetailCleanUpPattern = uR"(([\r\n\t]|&nbsp;))";
constexpr Text kDetailOpening = u"<!-- ↓詳細表示 -->";
constexpr Text kDetailClosing = u"<!-- ↑詳細表示 -->";
constexpr Text kDescriptionPattern = u"<tr><td>([^<]+)";

constexpr Text kProgramDataLabel = u"[番組データ] ";
constexpr Text kIepgLabel = u"[iEPG] ";

}  // namespace

std::u16string CNikkanProgramAnalizer::MakeContents(std::size_t program_number) {
  const std::size_t index = program_number - 1;
  // Only once: a tag without a name could meet, in the result, a name that was not its own.
  if (!m_CreditsRewritten[index]) {
    std::u16string& data = m_Programs[index][field::program_data];
    data = RewriteCredits(data);
    m_CreditsRewritten[index] = true;
  }
  const PROGRAM_TYPE program = m_Programs[index];

  ContentsText text;
  text.AddSection(ContentsText::kDescriptionLabel, FetchDescription(program[field::detail_path]));
  text.AddSection(kProgramDataLabel, program[field::program_data]);
  text.AddSection(ContentsText::kAttributesLabel, program[field::attribute]);
  // Every programme has this link: a cell without one is not read as a programme.
  text.Append(Concat({kIepgLabel, m_BaseUrl, program[field::iepg_path]}));
  return text.Finish(*m_RegExp);
}

// "[出]A[出]B topic[司]C" becomes "topic　[出演]A,　&rr;B　[司会]C".
std::u16string CNikkanProgramAnalizer::RewriteCredits(Text program_data) {
  std::u16string credits;
  Text previous_tag;
  for (const Match credit : FindAll(kCreditPattern, program_data)) {
    const Text tag = credit.SubMatches().Item(kTag);
    credits += tag == previous_tag ? Concat({u",　", ContentsText::kHostToken})
                                   : Concat({u"　", NameOf(tag, CreditTags)});
    credits += credit.SubMatches().Item(kName);
    previous_tag = tag;
  }
  return RemoveAll(kCreditPattern, std::u16string(program_data)) + credits;
}

std::u16string CNikkanProgramAnalizer::FetchDescription(Text detail_path) {
  if (detail_path.empty()) return {};
  const std::u16string page =
      RemoveAll(kDetailCleanUpPattern, m_Http->Get_(Concat({m_BaseUrl, detail_path})));
  const auto section = FindSpan(page, kDetailOpening, kDetailClosing);
  if (!section) return {};
  const MatchCollection rows = FindAll(kDescriptionPattern, section->inside);
  if (rows.Count() == 0) return {};
  return std::u16string(Trim(rows.Item(0).SubMatches().Item(0)));
}

}  // namespace tidewire::nikkan
