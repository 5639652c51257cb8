#include "areasetup/apply_choice.h"

#include <new>
#include <vector>

#include "areasetup/token_splitter.h"

namespace tidewire {
namespace {

// Each site's own word for the areas, in the order of areas.txt.
constexpr const char* AreaCodeList =
    "001,002,003,004,005,006,007,008,009,010,011,012,013,014,015,016,017,018,019,020,021,022,023,"
    "024,025,026,027,028,029,030,031,032,033,034,035,036,037,038,039,040,041,042,043,044,045,046,"
    "047";
constexpr const char* AreaKeyList =
    "hokk,aomori,akita,iwate,yamagata,miya,fuku,tokyo,kanagawa,saitama,chiba,gunma,tochigi,ibaraki,"
    "niigata,nagano,yamanasi,sizu,aichi,gifu,mie,toyama,ishikawa,fukui,osaka,kyoto,hyougo,nara,"
    "wakayama,siga,okayama,hirosima,tottori,shimane,yamagchi,kagawa,tokusima,ehime,kouchi,fukuoka,"
    "saga,nagasaki,kumamoto,oita,miyazaki,kagosima,nawa";

// A slot's module names: the Nikkan Sports plug-in, then the Yahoo! TV one.
using SlotModules = std::array<std::string_view, 2>;
constexpr auto kSlots = std::to_array<SlotModules>({
    {"nikkan_tv", "yahoo_tv"},
    {"nikkan_tv2", "yahoo_tv2"},
    {"nikkan_tv3", "yahoo_tv3"},
});

constexpr std::u16string_view kCannotCreateOptionFile = u"オプションファイルの作成に失敗しました";
constexpr std::u16string_view kNoSystemDirectory = u"システムフォルダの取得に失敗しました";

// A head start for the registrations, which are not awaited.
constexpr std::chrono::milliseconds kClosingPause{1000};

using LocalCodes = std::vector<std::string>;

// For each site, in the order of SlotModules, the local codes of areas 1 to 47.
std::array<LocalCodes, 2> BuildTables() {
  TokenSplitter splitter;
  if (splitter.Init(/*maxItems=*/50, /*bufferSize=*/1000) == 0) throw std::bad_alloc();
  const auto split = [&splitter](const char* list) {
    splitter.Split(list, ",", /*limit=*/0);
    LocalCodes table(static_cast<std::size_t>(splitter.GetCount()));
    for (std::uint32_t row = 0; row < table.size(); ++row) table[row] = splitter.GetAt(row);
    return table;
  };
  return {split(AreaCodeList), split(AreaKeyList)};
}

bool WriteOptionFile(std::string_view module_name, const SlotChoice& area, const LocalCodes& table,
                     SetupSystem& system, CodePages& code_pages) {
  const std::string line = ";" + table.at(static_cast<std::size_t>(area.item - 1)) + ";" +
                           code_pages.Encode(CodePage::kShiftJis, area.text);
  return system.ReplaceContents("option_" + std::string(module_name) + ".ini", line);
}

void RegisterSlotPlugins(const SlotModules& modules, const SlotChoice& area,
                         const std::string& tool, SetupSystem& system) {
  for (const std::string_view module_name : modules) {
    const std::string file = "tw_" + std::string(module_name) + ".dll";
    if (area.IsChosen()) {
      system.Start(tool, "/s " + file);
    } else {
      system.Delete(file);
    }
  }
}

}  // namespace

std::optional<std::u16string> ApplyChoice(const AreaChoice& choice, SetupSystem& system,
                                          CodePages& code_pages) {
  const auto tables = BuildTables();
  for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
    if (!choice[slot].IsChosen()) continue;
    for (std::size_t site = 0; site < tables.size(); ++site) {
      const std::string_view module_name = kSlots[slot][site];
      if (!WriteOptionFile(module_name, choice[slot], tables[site], system, code_pages)) {
        return code_pages.Decode(CodePage::kShiftJis, module_name).append(kCannotCreateOptionFile);
      }
    }
  }

  const std::optional<std::string> directory = system.SystemDirectory();
  if (!directory) return std::u16string(kNoSystemDirectory);
  const std::string tool = *directory + "\\regsvr32.exe";
  for (std::size_t slot = 0; slot < kSlots.size(); ++slot) {
    RegisterSlotPlugins(kSlots[slot], choice[slot], tool, system);
  }
  system.Pause(kClosingPause);
  return std::nullopt;
}

}  // namespace tidewire
