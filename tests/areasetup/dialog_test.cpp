// The shipped set-up program, driven by keys in its real window.
#include <gmock/gmock.h>

#include "support/win32/plugin_client.h"

namespace tidewire::test {
namespace {

namespace fs = std::filesystem;

constexpr int kLists[] = {1000, 1001, 1002};

HWND AwaitWindow(const wchar_t* caption) {
  HWND window = nullptr;
  if (!Eventually([&] { return IsWindowVisible(window = FindWindowW(L"#32770", caption)); })) {
    throw std::runtime_error("the window did not appear");
  }
  return window;
}

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
  return text;
}

// Through the program's queue, as a real key comes.
void Press(HWND window, WPARAM key) { PostMessageW(window, WM_KEYDOWN, key, 1); }

// Dismisses a message box, and returns its text.
std::wstring Dismiss(const wchar_t* caption) {
  HWND box = AwaitWindow(caption);
  std::wstring text;
  for (HWND label = nullptr; (label = FindWindowExW(box, label, L"Static", nullptr));) {
    text += TextOf(label);
  }
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  return text;
}

std::vector<fs::path> Files() {
  std::vector<fs::path> files{fs::directory_iterator("."), fs::directory_iterator()};
  std::ranges::sort(files);
  return files;
}

bool IsRegistered(const std::wstring& module) {
  CLSID clsid{};
  return SUCCEEDED(CLSIDFromProgID((L"TidewireModule.tw_" + module).c_str(), &clsid));
}

class AreaSetup : public HostTest {
 protected:
  explicit AreaSetup(const fs::path& directory = ".")
      : program(fs::absolute("areasetup.exe"), L"", directory) {}

  HWND List(int slot) const { return GetDlgItem(dialog, kLists[slot - 1]); }
  bool OkIsEnabled() const { return IsWindowEnabled(GetDlgItem(dialog, IDOK)); }

  void Choose(int slot, int item) const {
    Press(List(slot), VK_HOME);
    for (int i = 0; i < item; ++i) Press(List(slot), VK_DOWN);
    ASSERT_TRUE(Eventually([&] { return SendMessageW(List(slot), CB_GETCURSEL, 0, 0) == item; }));
  }

  const std::vector<fs::path> shipped = Files();
  Process program;
  HWND dialog = AwaitWindow(L"テレビ番組表の初期設定");
};

TEST_F(AreaSetup, OpensCentredWithItsListsFilledAndTheFirstFocused) {
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(SendMessageW(List(slot), CB_GETCOUNT, 0, 0), 48);
    EXPECT_EQ(TextOf(List(slot)), slot == 1 ? L"視聴地域を選んでください" : L"なし");
    Choose(slot, 8);
    EXPECT_EQ(TextOf(List(slot)), L"東京");
  }
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &thread);
  EXPECT_EQ(thread.hwndFocus, List(1));

  RECT place{};
  GetWindowRect(dialog, &place);
  EXPECT_NEAR(place.left + place.right, GetSystemMetrics(SM_CXSCREEN), 2);
}

TEST_F(AreaSetup, OkFollowsTheFirstListAloneAndEscChangesNothing) {
  Choose(2, 5);
  Press(List(2), VK_RETURN);
  Choose(3, 5);
  EXPECT_FALSE(OkIsEnabled());
  Choose(1, 1);
  Choose(2, 0);
  EXPECT_TRUE(OkIsEnabled());
  Choose(1, 0);
  EXPECT_FALSE(OkIsEnabled());

  // A list can also change without a notification.
  Choose(1, 2);
  ASSERT_TRUE(Eventually([&] { return OkIsEnabled(); }));
  SendMessageW(List(1), CB_SETCURSEL, 0, 0);
  Press(List(1), VK_RETURN);
  EXPECT_TRUE(Eventually([&] { return !OkIsEnabled(); }));

  Choose(1, 3);
  Press(List(1), VK_ESCAPE);
  EXPECT_EQ(program.ExitStatus(), 0U);
  EXPECT_EQ(Files(), shipped);
  EXPECT_FALSE(IsRegistered(L"nikkan_tv"));
}

TEST_F(AreaSetup, AnOptionFileThatCannotBeOpenedEndsItWithStatus1) {
  fs::create_directory("option_yahoo_tv2.ini");
  Choose(1, 1);
  Choose(2, 2);
  Press(List(1), VK_RETURN);
  EXPECT_EQ(Dismiss(L"エラー"), L"yahoo_tv2オプションファイルの作成に失敗しました");
  EXPECT_EQ(program.ExitStatus(), 1U);
  EXPECT_THAT(Files(), testing::IsSupersetOf(shipped));
  EXPECT_FALSE(IsRegistered(L"nikkan_tv"));
}

// tests/run_under_wine has made this folder.
struct AreaSetupOnAFullDisk : AreaSetup {
  AreaSetupOnAFullDisk() : AreaSetup("C:\\full") {}
};

TEST_F(AreaSetupOnAFullDisk, TheFailedWriteIsReportedAndTheDialogStaysOpen) {
  Choose(1, 1);
  Press(List(1), VK_RETURN);
  EXPECT_THAT(ShiftJis(FromWide(Dismiss(L"areasetup"))),
              testing::HasSubstr(ShiftJis(u"option_nikkan_tv.ini への書き込みに失敗しました")));
  ASSERT_TRUE(Eventually([&] { return IsWindowEnabled(dialog); }));
  PostMessageW(dialog, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitStatus(), 0U);
  EXPECT_FALSE(fs::exists("C:\\full\\option_yahoo_tv.ini"));
}

TEST_F(AreaSetup, OkSetsUpTheChosenSlotsAndDeletesTheEmptyOne) {
  WriteFileBytes("option_yahoo_tv.ini", "a line much longer than the new one");
  Choose(1, 1);
  Choose(3, 47);
  Press(List(1), VK_RETURN);
  ASSERT_EQ(program.ExitStatus(), 0U);

  for (const char* file : {"tw_nikkan_tv2.dll", "tw_yahoo_tv2.dll", "option_nikkan_tv2.ini"}) {
    EXPECT_FALSE(fs::exists(file)) << file;
  }
  const struct {
    std::wstring module;
    std::string line;
    std::u16string source;
  } plugins[] = {
      {L"nikkan_tv", ";001;\x96\x6B\x8A\x43\x93\xB9", u"日刊スポーツ テレビ番組表(北海道)"},
      {L"yahoo_tv", ";hokk;\x96\x6B\x8A\x43\x93\xB9", u"Yahoo!テレビ番組表(北海道)"},
      {L"nikkan_tv3", ";047;\x89\xAB\x93\xEA", u"日刊スポーツ テレビ番組表(沖縄)"},
      {L"yahoo_tv3", ";nawa;\x89\xAB\x93\xEA", u"Yahoo!テレビ番組表(沖縄)"},
  };
  for (const auto& expected : plugins) {
    EXPECT_EQ(ReadFileBytes(L"option_" + expected.module + L".ini"), expected.line);
    ASSERT_TRUE(Eventually([&] { return IsRegistered(expected.module); }));
    const Plugin plugin = Plugin::Create(expected.module);
    plugin.Init(kNobodyListens);
    EXPECT_EQ(plugin.Text(&IListing::Get_SourceName), expected.source);
    EXPECT_EQ(Regsvr32(expected.module, L"/s /u"), 0U);
  }
}

}  // namespace
}  // namespace tidewire::test
