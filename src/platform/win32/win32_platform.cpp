#include "platform/win32/win32_platform.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/win32/win32_code_pages.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_nkf_library.h"
#include "platform/win32/wininet_client.h"

namespace tidewire {
namespace {

class Win32Clock final : public Clock {
 public:
  std::chrono::local_seconds Now() override {
    using namespace std::chrono;
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return local_days(year(now.wYear) / now.wMonth / now.wDay) + hours(now.wHour) +
           minutes(now.wMinute) + seconds(now.wSecond);
  }
};

class Win32MessageQueue final : public MessageQueue {
 public:
  void Run() override {
    // Where on this thread's stack the runs in progress are, outermost first, and then 0. A count
    // would stay too high once the host had unwound past a run, but a position gives it away: the
    // stack grows downwards, so a run that is not above this one has ended.
    static constinit thread_local std::array<std::uintptr_t, kDeepestNesting> runs{};
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    auto* const own = std::ranges::find_if(runs, [&](std::uintptr_t run) { return run <= here; });
    if (own == runs.end()) return;

    std::fill(own, runs.end(), 0);
    *own = here;
    DispatchWaitingMessages();
    *own = 0;
  }

 private:
  // A host whose messages each start a transfer would otherwise overflow its stack.
  static constexpr std::size_t kDeepestNesting = 8;

  static void DispatchWaitingMessages() {
    // As many as a queue can hold. Without a bound, a window that answers each message by posting
    // the next would hold the transfer here for ever.
    constexpr int kQueueCapacity = 10000;
    MSG message{};
    for (int n = 0; n < kQueueCapacity && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++n) {
      if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));  // it is meant for the host's own loop
        return;
      }
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
};

constinit Win32Clock g_clock;
constinit Win32CodePages g_code_pages;
constinit Win32FileSystem g_files;
constinit WinInetClient g_http;
constinit Win32MessageQueue g_messages;
constinit Win32NkfLibrary g_nkf;

}  // namespace

Platform Win32Platform() { return {g_clock, g_code_pages, g_files, g_http, g_messages, g_nkf}; }

}  // namespace tidewire
