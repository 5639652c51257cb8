// A plug-in object as the host sees it, in plain C++: the 14 operations that plugin/ exports
// through COM. docs/hosting.md describes each.
//
// Categories and items count from 1. A number out of range gives the empty result, and so does all
// that needs InitInstance until one has completed. Faults leave as exceptions.
//
// Make_NewsList and Get_Contents let the message queue run, so any operation can be called in the
// middle of them. They hold the parser they work with, which InitInstance would otherwise destroy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/re.h"
#include "core/settings.h"
#include "guide/site_profile.h"

namespace tidewire {

class CListing {
 public:
  // `texts` is the calling thread's table for the profile's stored text.
  CListing(const SiteProfile& profile, const Platform& platform, std::shared_ptr<re> texts);

  bool InitInstance(std::u16string_view useragent, std::u16string_view proxy, std::int32_t con_tout,
                    std::int32_t recv_tout, std::int32_t send_tout);
  void ExitInstance();

  std::u16string Get_SourceName() const;
  std::int16_t Get_CategoryNum() const;
  std::u16string Get_CategoryName(std::int16_t category) const;
  StringList Get_CategoryNames() const;  // element 0 is empty

  // True even if every attempt failed; the category is then tried again at the next call.
  bool Make_NewsList(std::int16_t category);
  std::int32_t Get_NewsNum(std::int16_t category) const;
  StringList Get_NewsList(std::int16_t category);  // element 0 is item 1

  std::u16string Get_Contents(std::int16_t category, std::int32_t idx);
  std::u16string Get_URL(std::int16_t category, std::int32_t idx) const;
  std::u16string Get_Title(std::int16_t category, std::int32_t idx) const;
  std::u16string Get_Date(std::int16_t category, std::int32_t idx) const;

  static StringList Get_Option();

 private:
  bool IsReady() const { return !m_Analyzers.empty(); }
  std::shared_ptr<CProgramAnalizer> AnalyzerOf(std::int16_t category) const;

  SiteProfile m_Profile;
  Platform m_Platform;
  std::shared_ptr<re> m_Texts;
  CSettings m_Settings;
  std::u16string m_LocalCode;
  StringList m_CategoryNames;
  std::vector<std::shared_ptr<CProgramAnalizer>> m_Analyzers;  // category n is element n - 1
  std::shared_ptr<CHttp> m_Http;
  std::shared_ptr<RegExp> m_RegExp;
};

}  // namespace tidewire
