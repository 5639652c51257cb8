// The two things that threads of one host have to settle between them.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/win32/per_thread.h"
#include "platform/win32/win32_nkf_library.h"
#include "support/win32/host.h"

namespace tidewire::test {
namespace {

// The argument of Get matters only when the calling thread has no instance yet: Get(2) must give
// back the pointer made with 1, while the other thread's first call makes its own from 3.
TEST(PerThread, AThreadSharesOneInstanceThatNoOtherThreadSees) {
  PerThread<int> instances;
  const auto mine = instances.Get(1);
  EXPECT_EQ(instances.Get(2), mine);
  const Thread other([&] { EXPECT_EQ(*instances.Get(3), 3); });
}

TEST(NkfLibrary, TwoPluginsNeverUseItAtOnce) {
  std::atomic<int> inside = 0;
  std::atomic<int> overlaps = 0;
  const auto plugin = [&] {
    Win32NkfLibrary own_binding;
    for (int i = 0; i < 50; ++i) {
      own_binding.RunExclusively([&] {
        // A count of 2 means both threads are inside; the Sleep gives an overlap time to show.
        if (++inside > 1) ++overlaps;
        Sleep(2);
        --inside;
      });
    }
  };
  {
    const Thread first(plugin);
    const Thread second(plugin);
  }
  EXPECT_EQ(overlaps, 0);
}

}  // namespace
}  // namespace tidewire::test
