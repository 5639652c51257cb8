// One site's parser with all that it needs around it, on a FakePlatform.
#pragma once

#include "guide/site_profile.h"
#include "support/fake_platform.h"

namespace tidewire::test {

class FakeGuide {
 public:
  explicit FakeGuide(const SiteProfile& profile) : m_Profile(profile) {
    RenewParser();
    m_RegExp->Global(true);
    m_RegExp->IgnoreCase(true);
  }

  // Starts afresh, but for the patterns that have been compiled.
  void RenewParser() {
    parser = m_Profile.analyzer_class(u"http://site/", platform.clock);
    platform.http = {};
  }

  // One attempt at building the category from this page. It is handed over as the text it is,
  // whatever that holds, and without the cost of a conversion.
  bool Read(std::u16string_view page, std::int16_t category = 1) {
    ServeNext(page);
    return parser->InitInstance(m_Http, u"area", category, m_RegExp);
  }

  // The contents text of an item that has this detail page.
  std::u16string Contents(std::int32_t idx, std::u16string_view detail_page) {
    ServeNext(detail_page);
    return parser->Get_ProgramText(idx);
  }

  FakePlatform platform;
  std::shared_ptr<CProgramAnalizer> parser;

 private:
  // Whatever the fetcher has converted decodes to `page`.
  struct PresetText final : CodePages {
    std::u16string Decode(CodePage /*page*/, std::string_view /*bytes*/) override {
      return std::u16string(page);
    }
    std::string Encode(CodePage /*page*/, std::u16string_view text) override {
      return {text.begin(), text.end()};
    }

    std::u16string_view page;
  };

  void ServeNext(std::u16string_view page) {
    m_Text.page = page;
    platform.http.replies = {{"-"}};
  }

  SiteProfile m_Profile;
  PresetText m_Text;
  std::shared_ptr<CHttp> m_Http = std::make_shared<CHttp>(Platform{
      platform.clock, m_Text, platform.files, platform.http, platform.messages, platform.nkf});
  std::shared_ptr<RegExp> m_RegExp = std::make_shared<RegExp>();
};

}  // namespace tidewire::test
