// A host runs for weeks, so using a plug-in must leave nothing behind.
//
// All that a plug-in allocates itself is on the C run-time's heap. The process heap has the texts
// and arrays that it hands out, and WinINet's memory. Wine's WinINet loses a block there with every
// request, whoever makes it, so that heap is measured apart: once with requests and once without.
#include <windows.h>

#include <winternl.h>

#include <algorithm>
#include <span>

#include "support/win32/plugin_client.h"

namespace tidewire::test {
namespace {

constexpr int kRounds = 200;
constexpr int kWarmUpRounds = 20;

// Less than the smallest block in every round.
constexpr std::ptrdiff_t kFlat = kRounds * 8;

struct Usage {
  std::ptrdiff_t process_heap = 0;
  std::ptrdiff_t other_heaps = 0;
  std::ptrdiff_t handles = 0;
  std::ptrdiff_t tls_indexes = 0;
};

std::vector<HANDLE> Heaps() {
  std::vector<HANDLE> heaps(64);
  heaps.resize(GetProcessHeaps(heaps.size(), heaps.data()));
  return heaps;
}

// A heap begins to serve a size from pools once it has seen enough of it, and a new pool looks like
// growth. This gets that over with.
void StartAllPools() {
  for (HANDLE heap : Heaps()) {
    for (SIZE_T size = 8; size <= 2048; size += 8) {
      std::array<void*, 64> blocks{};
      for (void*& block : blocks) block = HeapAlloc(heap, 0, size);
      for (void* block : blocks) HeapFree(heap, 0, block);
    }
  }
}

// Wine's GetProcessHandleCount always gives 0.
std::ptrdiff_t OpenHandles() {
  std::vector<char> buffer(1 << 20);
  ThrowIfFailed(
      NtQuerySystemInformation(SystemHandleInformation, buffer.data(), buffer.size(), nullptr),
      "NtQuerySystemInformation");
  const auto* table = reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
  return std::ranges::count(std::span(&table->Handle[0], table->Count), GetCurrentProcessId(),
                            &SYSTEM_HANDLE_ENTRY::OwnerPid);
}

std::ptrdiff_t TlsIndexesInUse() {
  constexpr std::ptrdiff_t kPerProcess = 1088;
  std::vector<DWORD> unused;
  for (DWORD index; (index = TlsAlloc()) != TLS_OUT_OF_INDEXES;) unused.push_back(index);
  for (const DWORD index : unused) TlsFree(index);
  return kPerProcess - std::ssize(unused);
}

Usage CurrentUsage() {
  Usage usage{.handles = OpenHandles(), .tls_indexes = TlsIndexesInUse()};
  for (HANDLE heap : Heaps()) {
    std::ptrdiff_t& bytes = heap == GetProcessHeap() ? usage.process_heap : usage.other_heaps;
    for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
        bytes += static_cast<std::ptrdiff_t>(entry.cbData);
    }
  }
  return usage;
}

Usage GrowthOver(const char* what, const std::function<void()>& round, int rounds = kRounds) {
  StartAllPools();
  for (int i = 0; i < kWarmUpRounds; ++i) round();
  const Usage before = CurrentUsage();
  for (int i = 0; i < rounds; ++i) round();
  const Usage after = CurrentUsage();
  const Usage growth{after.process_heap - before.process_heap,
                     after.other_heaps - before.other_heaps, after.handles - before.handles,
                     after.tls_indexes - before.tls_indexes};
  std::printf("%s: process heap %+td, other heaps %+td, handles %+td, TLS indexes %+td\n", what,
              growth.process_heap, growth.other_heaps, growth.handles, growth.tls_indexes);
  return growth;
}

TEST(LeakMeter, SeesOneSmallBlockOrHandleARound) {
  std::vector<std::unique_ptr<int>> blocks;
  std::vector<UniqueBstr> texts;
  std::vector<UniqueHandle> events;
  blocks.reserve(kWarmUpRounds + kRounds);
  texts.reserve(blocks.capacity());
  events.reserve(blocks.capacity());
  const Usage growth = GrowthOver("leaking", [&] {
    blocks.push_back(std::make_unique<int>());
    texts.push_back(ToBstr(u"x"));
    events.emplace_back(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  });
  EXPECT_GE(growth.other_heaps, kFlat);
  EXPECT_GE(growth.process_heap, kFlat);
  EXPECT_EQ(growth.handles, kRounds);
}

using UnloadingLeaks = HostTest;

TEST_F(UnloadingLeaks, AHostThatFreesTheDllAfterEveryUseLosesNothing) {
  ASSERT_EQ(Regsvr32(L"nikkan_tv"), 0U);
  const auto round = [] {
    {
      const Plugin plugin = Plugin::Create(L"nikkan_tv");
      plugin.Init(kNobodyListens);
      EXPECT_EQ(plugin->Get_Option(nullptr), E_POINTER);  // an exception, inside the DLL
    }
    CoFreeUnusedLibrariesEx(0, 0);
  };
  const Usage growth = GrowthOver("unloading", round, 1500);
  EXPECT_LE(growth.tls_indexes, 0);
  EXPECT_LE(growth.handles, 0);
  EXPECT_LT(growth.other_heaps, kFlat);
}

class Leaks : public HostTest, public testing::WithParamInterface<const wchar_t*> {
 protected:
  static constexpr short kTomorrow = 2;

  Leaks() { Load(GetParam()); }

  Plugin Open() {
    Plugin plugin = Plugin::Create(library.get(), ids);
    plugin.Init(proxy);
    return plugin;
  }

  Plugin Build() {
    Plugin plugin = Open();
    plugin.Make_NewsList(kTomorrow);
    EXPECT_GT(plugin.Get_NewsNum(kTomorrow), 400);
    return plugin;
  }

  const Identifiers ids = IdentifiersOf(GetParam());
  const std::u16string proxy = FromWide(Setting(L"SAMPLE_PROXY"));
};

TEST_P(Leaks, WholeRoundsLeaveNoHandleAndNoneOfThePluginsMemory) {
  const Usage growth = GrowthOver("whole rounds", [&] {
    const Plugin plugin = Build();
    plugin.Get_NewsList(kTomorrow);
    EXPECT_NE(plugin.Text(&IListing::Get_Contents, kTomorrow, 1).find(u"[内容]"), kNotFound);
  });
  EXPECT_LE(growth.handles, 0);
  EXPECT_LT(growth.other_heaps, kFlat);
}

TEST_P(Leaks, ObjectsTextsAndListsLeaveNothingOnTheProcessHeap) {
  const Plugin built = Build();
  const Usage growth = GrowthOver("without requests", [&] {
    ComPtr<ITypeInfo> info;
    EXPECT_EQ(Open()->GetTypeInfo(0, 0, &info), S_OK);
    EXPECT_EQ(built->Get_Option(nullptr), E_POINTER);
    built.Get_NewsList(kTomorrow);
    built.Text(&IListing::Get_Title, kTomorrow, 1);
  });
  EXPECT_LT(growth.process_heap, kFlat);
}

TEST_P(Leaks, ARequestLeavesOnlyWhatWineItselfLoses) {
  constexpr std::ptrdiff_t kLostByWine = 112;  // measured with bare InternetOpenUrlA calls
  constexpr std::ptrdiff_t kOnePool = 4096;
  EXPECT_LT(GrowthOver("builds", [&] { Build(); }).process_heap, kRounds * kLostByWine + kOnePool);
}

INSTANTIATE_TEST_SUITE_P(BothSites, Leaks, testing::Values(L"nikkan_tv", L"yahoo_tv"));

}  // namespace
}  // namespace tidewire::test
