#include "core/listing.h"

#include <utility>

namespace tidewire {
namespace {

constexpr int kAttempts = 3;

}  // namespace

CListing::CListing(const SiteProfile& profile, const Platform& platform, std::shared_ptr<re> texts)
    : m_Profile(profile),
      m_Platform(platform),
      m_Texts(std::move(texts)),
      m_Settings(platform, profile.default_option_line) {}

bool CListing::InitInstance(std::u16string_view useragent, std::u16string_view proxy,
                            std::int32_t con_tout, std::int32_t recv_tout, std::int32_t send_tout) {
  ExitInstance();
  m_Analyzers.clear();  // not ready from here until the last step, also if one throws

  m_Texts->InitInstance();
  m_Settings.InitInstance(m_Profile.module_name);
  m_LocalCode = m_Settings.Get_(CSettings::local_code);
  m_CategoryNames = Split(m_Profile.category_names, u',');

  m_Http = std::make_shared<CHttp>(m_Platform);
  m_Http->InitInstance(useragent, proxy, con_tout, recv_tout, send_tout);
  m_RegExp = std::make_shared<RegExp>();
  m_RegExp->Global(true);
  m_RegExp->IgnoreCase(true);

  std::vector<std::shared_ptr<CProgramAnalizer>> analyzers(m_CategoryNames.size() - 1);
  for (auto& analyzer : analyzers) {
    analyzer = m_Profile.analyzer_class(m_Profile.base_url, m_Platform.clock);
  }
  m_Analyzers = std::move(analyzers);
  return true;
}

void CListing::ExitInstance() {
  m_Http.reset();
  m_RegExp.reset();
}

std::u16string CListing::Get_SourceName() const {
  if (!IsReady()) return {};
  return Concat(
      {m_Texts->GR(re::kSourceDisplayName), u"(", m_Settings.Get_(CSettings::area_name), u")"});
}

std::int16_t CListing::Get_CategoryNum() const { return m_Profile.category_num; }

std::u16string CListing::Get_CategoryName(std::int16_t category) const {
  if (!AnalyzerOf(category)) return {};
  return m_CategoryNames[static_cast<std::size_t>(category)];
}

StringList CListing::Get_CategoryNames() const {
  return IsReady() ? m_CategoryNames : StringList();
}

bool CListing::Make_NewsList(std::int16_t category) {
  if (Get_NewsNum(category) > 0) return true;
  if (!AnalyzerOf(category) || !m_Http) return false;

  // During an attempt the host may call ExitInstance, or InitInstance and even build the category
  // anew, so each looks at the object afresh. What our own last attempt left does not count.
  std::shared_ptr<CProgramAnalizer> attempted;
  for (int attempt = 0; attempt < kAttempts && IsReady() && m_Http; ++attempt) {
    const auto analyzer = AnalyzerOf(category);
    if (analyzer != attempted && analyzer->Get_ProgramNum() > 0) break;
    if (analyzer->InitInstance(m_Http, m_LocalCode, category, m_RegExp)) break;
    attempted = analyzer;
  }
  return true;
}

std::int32_t CListing::Get_NewsNum(std::int16_t category) const {
  const auto analyzer = AnalyzerOf(category);
  return analyzer ? analyzer->Get_ProgramNum() : 0;
}

StringList CListing::Get_NewsList(std::int16_t category) {
  const auto analyzer = AnalyzerOf(category);
  return analyzer ? analyzer->Get_ProgramLists() : StringList();
}

std::u16string CListing::Get_Contents(std::int16_t category, std::int32_t idx) {
  const auto analyzer = AnalyzerOf(category);
  return analyzer ? analyzer->Get_ProgramText(idx) : std::u16string();
}

std::u16string CListing::Get_URL(std::int16_t category, std::int32_t idx) const {
  if (idx < 1 || idx > Get_NewsNum(category)) return {};
  const std::u16string link = AnalyzerOf(category)->Get_ProgramParam(idx, field::detail_link);
  // Without a link, the relative form leads to the site's front page.
  return m_Profile.link_form == LinkForm::relative ? Concat({m_Profile.base_url, link}) : link;
}

std::u16string CListing::Get_Title(std::int16_t category, std::int32_t idx) const {
  const auto analyzer = AnalyzerOf(category);
  return analyzer ? analyzer->Get_ProgramList(idx) : std::u16string();
}

std::u16string CListing::Get_Date(std::int16_t category, std::int32_t idx) const {
  const auto analyzer = AnalyzerOf(category);
  return analyzer ? analyzer->Get_ProgramParam(idx, m_Profile.date_field) : std::u16string();
}

StringList CListing::Get_Option() { return {u"", u"0", u"1"}; }

// Null for a number out of range, and for every number while the object is not ready.
std::shared_ptr<CProgramAnalizer> CListing::AnalyzerOf(std::int16_t category) const {
  if (category < 1 || category > std::ssize(m_Analyzers)) return nullptr;
  return m_Analyzers[static_cast<std::size_t>(category - 1)];
}

}  // namespace tidewire
