// The shipped DLLs in a host whose window procedures call back in during a transfer, or never
// return to it.
#include <gtest/gtest.h>

#include "platform/win32/win32_platform.h"
#include "support/pages.h"
#include "support/win32/loopback_server.h"
#include "support/win32/plugin_client.h"

namespace tidewire::test {
namespace {

using namespace nikkan_page;

class Nesting : public HostTest {
 protected:
  static constexpr short kToday = 1;

  // Each will do as a listing of one programme, and as that programme's detail page.
  static std::vector<std::string> Pages(std::size_t count) {
    const std::u16string page =
        Page(Row(Cell(u"13:00", u"t"))) + u"<!-- ↓詳細表示 --><tr><td>話<!-- ↑詳細表示 -->";
    return {count, Response(ShiftJis(page))};
  }

  // The size is checked too, because Make_NewsList can succeed with an empty list.
  static bool Builds(const Plugin& plugin) {
    return plugin.Make_NewsList(kToday) && plugin.Get_NewsList(kToday).size() == 1;
  }
};

TEST_F(Nesting, EveryQueuedRequestGetsItsDescription) {
  constexpr int kRequests = 40;
  // One listing and then one detail page for each of the 40 requests.
  const LoopbackServer proxy(Pages(1 + kRequests));
  const Plugin plugin = Load(L"nikkan_tv");
  plugin.Init(proxy.Address());
  ASSERT_TRUE(Builds(plugin));

  int whole = 0;
  PostedMessage request([&] {
    whole += plugin.Text(&IListing::Get_Contents, kToday, 1).starts_with(u"\r\n[内容] &rr;話");
  });
  // Starts at 1 because creating the PostedMessage has posted it once already.
  for (int i = 1; i < kRequests; ++i) request.PostAgain();
  // This single run has to see all 40 through, including those that are handled inside the
  // transfer of another.
  Win32Platform().messages.Run();
  EXPECT_EQ(whole, kRequests);
}

TEST_F(Nesting, RefreshesFromInsideEveryTransferCompleteOnABoundedStack) {
  constexpr int kRefreshes = 3000;
  const LoopbackServer proxy(Pages(1 + kRefreshes));
  const Plugin first = Load(L"nikkan_tv");
  const Identifiers ids = IdentifiersOf(L"nikkan_tv");

  int started = 0;
  int built = 0;
  int depth = 0;
  int deepest = 0;
  PostedMessage refresh([&] {
    // Posted before this refresh starts its own transfer, so that the next one is already waiting
    // when that transfer handles messages.
    if (++started < kRefreshes) refresh.PostAgain();
    deepest = std::max(deepest, ++depth);
    // Even refreshes re-enter the first object and odd ones use a new one, so the bound on depth
    // must hold across objects.
    const Plugin plugin = started % 2 == 0 ? first : Plugin::Create(library.get(), ids);
    plugin.Init(proxy.Address());
    built += Builds(plugin);
    --depth;
  });
  first.Init(proxy.Address());
  EXPECT_TRUE(Builds(first));
  EXPECT_EQ(built, kRefreshes);
  // Only refreshes are counted, not the outer build around them. Nesting stops at 8, and the
  // remaining ones must still be served later.
  EXPECT_EQ(deepest, 8);
}

TEST_F(Nesting, AHostMayUnwindPastTransfersAnyNumberOfTimes) {
  constexpr int kJumps = 20;  // more than transfers can nest
  const LoopbackServer proxy(Pages(kJumps + 1));
  const Plugin plugin = Load(L"nikkan_tv");
  plugin.Init(proxy.Address());
  // Each jump abandons a transfer in the middle. If abandoned ones went on counting as nested, 20
  // of them would use up the limit of 8, and the message below would no longer be handled during a
  // transfer.
  for (int i = 0; i < kJumps; ++i) ASSERT_TRUE(JumpOutOf([&] { Builds(plugin); })) << i;

  const PostedMessage message([] {});
  EXPECT_TRUE(Builds(plugin));
  EXPECT_TRUE(message.Handled());
}

}  // namespace
}  // namespace tidewire::test
