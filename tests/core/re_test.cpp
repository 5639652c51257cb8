#include "core/re.h"

#include <gtest/gtest.h>

#include "parser_nikkan/nikkan_profile.h"
#include "support/fake_platform.h"

namespace tidewire::test {
namespace {

// Scrambles any text under index 0, also one that the build would never produce.
std::u16string Scrambled(std::string_view base64) {
  std::u16string hex;
  std::uint32_t state = 1013;
  for (const char c : base64) {
    state = state * 1664525 + 1013904223;
    const std::uint32_t value = static_cast<std::uint32_t>(c) + (state >> 25);
    hex += {u"0123456789ABCDEF"[value / 16], u"0123456789ABCDEF"[value % 16]};
  }
  return hex;
}

TEST(BuiltInTexts, TheBuildsStoredTextUnscramblesIntoItsEntries) {
  IconvCodePages code_pages;
  re texts(nikkan::Profile(u"").stored_text, code_pages);
  EXPECT_EQ(texts.GR(14), u"");
  EXPECT_TRUE(texts.InitInstance());
  EXPECT_TRUE(texts.InitInstance());
  EXPECT_EQ(texts.GR(14), u"日刊スポーツ テレビ番組表");
  EXPECT_EQ(texts.GR(-1), u"");
  EXPECT_EQ(texts.GR(15), u"");
}

TEST(BuiltInTexts, DecodingJoinsDoubleBytesAndRefusesWhatIsNoBase64) {
  IconvCodePages code_pages;
  const std::u16string stored = Scrambled("YTs7Yg==");  // a;;b
  re texts({0, stored, 15}, code_pages);
  EXPECT_FALSE(texts.InitInstance());
  EXPECT_EQ(texts.GR(2), u"b");

  EXPECT_EQ(texts.dt(0, Scrambled("gqCxgg")), u"あｱ");  // 82 A0, B1, and a lone 82
  EXPECT_EQ(texts.dt(0, Scrambled("YQ= !")), u"a");
  for (const std::u16string& damaged :
       {Scrambled("YW Jj"), std::u16string(u"0000"), std::u16string(u"GG"), stored + u"A"}) {
    EXPECT_THROW(texts.dt(0, damaged), std::runtime_error);
  }
}

}  // namespace
}  // namespace tidewire::test
