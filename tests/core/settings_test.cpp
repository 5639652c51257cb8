#include "core/settings.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace tidewire::test {
namespace {

std::string ShiftJis(std::string_view text) { return Iconv("UTF-8", "CP932", text); }

class Settings : public testing::Test {
 protected:
  std::u16string Load() {
    settings.InitInstance(u"m");
    return settings.Get_(1) + u"|" + settings.Get_(2);
  }

  const std::u16string file = u"option_m.ini";
  FakePlatform platform;
  CSettings settings{platform.Get(), u";008;東京"};
};

TEST_F(Settings, AMalformedFileIsRepairedAndASoundOneLeftAlone) {
  const struct {
    const char* contents;  // null: no file
    std::u16string_view fields;
    const char* rewritten;  // null: not written
  } cases[] = {
      {";047;沖縄", u"047|沖縄", nullptr},
      {";047;沖縄\r\n;more;lines;", u"047|沖縄", nullptr},
      {"x; 047;沖縄\n", u" 047|沖縄\n", nullptr},
      {";;", u"|", nullptr},
      {nullptr, u"008|東京", ";008;東京"},
      {"", u"008|東京", ";008;東京"},
      {"\r\n;047;沖縄", u"008|東京", ";008;東京"},
      {"047", u"008|東京", ";008;東京"},
      {";047", u"047|東京", ";047;東京"},
      {"047;沖縄", u"沖縄|東京", ";沖縄;東京"},
      {";047;沖縄;x", u"008|東京", ";008;東京"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contents ? c.contents : "no file");
    platform.files = {};
    if (c.contents) platform.files.contents[file] = ShiftJis(c.contents);
    EXPECT_EQ(Load(), c.fields);
    EXPECT_EQ(platform.files.writes, c.rewritten ? 1 : 0);
    EXPECT_EQ(platform.files.contents[file], ShiftJis(c.rewritten ? c.rewritten : c.contents));
  }
}

TEST_F(Settings, AFileThatCannotBeReadIsNotOverwritten) {
  platform.files.contents[file] = ";047;" + std::string(100000, 'x');
  EXPECT_EQ(Load(), u"008|東京");
  platform.files.contents[file] = ";047;x";
  platform.files.unreadable = {file};
  EXPECT_EQ(Load(), u"008|東京");
  EXPECT_EQ(platform.files.writes, 0);
}

TEST_F(Settings, OnlyFields1And2CanBeReadAndSet) {
  settings.Set_(1, u"too early");
  EXPECT_EQ(settings.Get_(1), u"");
  platform.files.contents[file] = "x;047;y";
  Load();
  for (const std::int16_t idx : std::initializer_list<std::int16_t>{0, 3}) {
    settings.Set_(idx, u"z");
    EXPECT_EQ(settings.Get_(idx), u"");
  }
  EXPECT_EQ(platform.files.writes, 0);
  settings.Set_(1, u"013");
  EXPECT_EQ(platform.files.contents[file], ";013;y");
}

}  // namespace
}  // namespace tidewire::test
