#include "areasetup/apply_choice.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "support/fake_platform.h"

namespace tidewire::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct RecordingSystem final : SetupSystem {
  bool ReplaceContents(const std::string& file, std::string_view bytes) override {
    if (file == locked_file) return false;
    steps.push_back(file + " " + Iconv("CP932", "UTF-8", bytes));
    return true;
  }
  std::optional<std::string> SystemDirectory() override { return directory; }
  void Start(const std::string& program, const std::string& parameters) override {
    steps.push_back(program + " " + parameters);
  }
  void Delete(const std::string& file) override { steps.push_back("delete " + file); }
  void Pause(std::chrono::milliseconds time) override {
    steps.push_back("pause " + std::to_string(time.count()));
  }

  std::string locked_file;
  std::optional<std::string> directory = "sys";
  std::vector<std::string> steps;
};

class ApplyingTheChoice : public testing::Test {
 protected:
  std::optional<std::u16string> Apply(const AreaChoice& choice) {
    system.steps.clear();
    return ApplyChoice(choice, system, code_pages);
  }

  RecordingSystem system;
  IconvCodePages code_pages;
  const SlotChoice none{0, u"なし"};
  const SlotChoice tokyo{8, u"東京"};
};

TEST_F(ApplyingTheChoice, WritesEveryOptionFileBeforeItRegistersAndDeletes) {
  EXPECT_EQ(Apply({{{1, u"北海道"}, none, {47, u"沖縄"}}}), std::nullopt);
  EXPECT_THAT(system.steps,
              ElementsAre("option_nikkan_tv.ini ;001;北海道", "option_yahoo_tv.ini ;hokk;北海道",
                          "option_nikkan_tv3.ini ;047;沖縄", "option_yahoo_tv3.ini ;nawa;沖縄",
                          "sys\\regsvr32.exe /s tw_nikkan_tv.dll",
                          "sys\\regsvr32.exe /s tw_yahoo_tv.dll", "delete tw_nikkan_tv2.dll",
                          "delete tw_yahoo_tv2.dll", "sys\\regsvr32.exe /s tw_nikkan_tv3.dll",
                          "sys\\regsvr32.exe /s tw_yahoo_tv3.dll", "pause 1000"));
}

TEST_F(ApplyingTheChoice, StopsAtAFailureWithNothingRegisteredOrDeleted) {
  system.locked_file = "option_yahoo_tv2.ini";
  EXPECT_EQ(Apply({tokyo, tokyo, none}), u"yahoo_tv2オプションファイルの作成に失敗しました");
  EXPECT_THAT(system.steps, SizeIs(3));

  system.directory.reset();
  EXPECT_NE(Apply({tokyo, none, {-1, u""}}), std::nullopt);
  EXPECT_THAT(system.steps, SizeIs(2));
}

TEST_F(ApplyingTheChoice, GivesEachListItemTheCodeAndKeyThatStandBesideItsName) {
  std::ifstream areas(AREAS_FILE);
  int item = 0;
  for (std::string line; std::getline(areas, line);) {
    if (line.starts_with('#')) continue;
    std::string code, key, name;
    std::istringstream(line) >> code >> key >> name;
    Apply({{{++item, u""}, none, none}});
    EXPECT_EQ(system.steps.at(0), "option_nikkan_tv.ini ;" + code + ";") << name;
    EXPECT_EQ(system.steps.at(1), "option_yahoo_tv.ini ;" + key + ";") << name;
  }
  EXPECT_EQ(item, 47);
  EXPECT_THROW(Apply({{{48, u""}, none, none}}), std::out_of_range);
}

}  // namespace
}  // namespace tidewire::test
