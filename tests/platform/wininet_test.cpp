// The fetcher on the real platform, against a server on loopback.
#include <windows.h>

#include <gmock/gmock.h>
#include <psapi.h>

#include "fetch/http.h"
#include "platform/win32/win32_platform.h"
#include "support/win32/loopback_server.h"

namespace tidewire::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Takes the length apart from the body, so that a test can announce more or less than it sends.
std::string Announced(const std::string& body, std::size_t length) {
  return Response(body, "Content-Length: " + std::to_string(length) + "\r\n");
}

class WinInet : public testing::Test {
 protected:
  WinInet() { http.InitInstance(u"Agent/1.0", u"", 30000, 30000, 30000); }

  static std::u16string Url(const LoopbackServer& server, std::u16string_view path = u"/") {
    return Concat({u"http://", server.Address(), path});
  }

  InstallFolder folder;
  CHttp http{Win32Platform()};
  std::u16string location = u"unchanged";
  // The different ending shows whether the last of the 400003 bytes came through, not just enough
  // of them.
  const std::string large = std::string(400000, 'x') + "end";
};

TEST_F(WinInet, SendsTheUserAgentThroughTheProxy) {
  LoopbackServer proxy({Response("got"), Response("posted")});
  // Names under .invalid do not resolve, so both requests can succeed only if this second
  // InitInstance has put the proxy in place.
  http.InitInstance(u"Agent/1.0", proxy.Address(), 30000, 30000, 30000);
  EXPECT_EQ(View(http.Get_Binary(u"http://site.invalid/a?b")), "got");
  EXPECT_EQ(http.Post(u"site.invalid", u"/form", u"http://from/", u"a=1&b=2"), u"posted");
  EXPECT_THAT(proxy.Stop(),
              ElementsAre(AllOf(testing::ContainsRegex("^GET http://site.invalid:?8?0?/a\\?b "),
                                HasSubstr("User-Agent: Agent/1.0\r\n")),
                          AllOf(testing::ContainsRegex("^POST http://site.invalid:?8?0?/form "),
                                HasSubstr("Referer: http://from/\r\n"),
                                Not(HasSubstr("Content-Type")), EndsWith("\r\n\r\na=1&b=2"))));
}

TEST_F(WinInet, GivesTheBodyThatCameWhateverWasAnnounced) {
  // The bytes that come decide where fewer are announced than sent or none at all: 5 of 1000 give
  // "short". An announced length still cuts off what exceeds it, so 3 gives "too". The last server
  // closes without even a status line, which must end as an empty body.
  const std::pair<std::string, std::string> cases[] = {
      {Announced(large, large.size()), large},
      {Response(large), large},
      {Announced("short", 1000), "short"},
      {Announced("too long", 3), "too"},
      {Response("not found", "", "404 Not Found"), "not found"},
      {"", ""},
  };
  for (const auto& [response, body] : cases) {
    const LoopbackServer server({response});
    // Comparing inside EXPECT_TRUE keeps a failure from printing 400003 characters.
    EXPECT_TRUE(View(http.Get_Binary(Url(server))) == body) << response.substr(0, 70);
  }
}

TEST_F(WinInet, GivesUpOnAServerThatStallsOrIsNotThere) {
  const std::string stall(LoopbackServer::kStall);
  const std::string chunk(10240, 'x');
  LoopbackServer server({stall, Announced(chunk + stall, 20000)});
  // Only the second of the three times is short, so it has to be the one that ends a stall; the
  // other two would hold the test for ten minutes.
  http.InitInstance(u"", u"", 600000, 2000, 600000);
  EXPECT_EQ(View(http.Get_Binary(Url(server))), "");
  // The second reply stalls after 10240 of the 20000 announced bytes, and those 10240 are kept.
  EXPECT_EQ(View(http.Get_Binary(Url(server))), chunk);
  server.Stop();
  // With the server stopped the connection itself fails, which must leave neither text nor a
  // transfer that still counts as running.
  EXPECT_EQ(http.Get_(Url(server)), u"");
  EXPECT_FALSE(http.IsDownloading());
}

TEST_F(WinInet, MemoryForAnnouncedBytesIsNotTouchedBeforeTheyCome) {
  // The peak never falls during the life of the process, so the difference between two readings
  // shows even memory that was given back in between.
  const auto peak = [] {
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakWorkingSetSize;
  };
  const LoopbackServer server({Announced("few", 500000000), Announced("few", 2147483647)});
  const SIZE_T before = peak();
  // Zero would mean that the query failed and left the counters as they were initialised.
  ASSERT_GT(before, 0U);
  EXPECT_EQ(View(http.Get_Binary(Url(server))), "few");
  // Half of the 500000000 announced bytes is the limit: reserving address space for them is fine,
  // filling it in advance is not.
  EXPECT_LT(peak() - before, 250000000U);
  EXPECT_EQ(View(http.Get_Binary2(Url(server), u"", location)), "");  // no room, and no fault
}

TEST_F(WinInet, GetBinary2SendsTheReferrerAndReportsWhereARedirectionLed) {
  LoopbackServer server({Response("", "Location: /final?x\r\n", "302 Found"), Response("there")});
  EXPECT_EQ(View(http.Get_Binary2(Url(server, u"/first#top"), u"http://from/", location)), "there");
  // The fragment of the first address is carried over to the new one, though neither request sends
  // it.
  EXPECT_EQ(location, Url(server, u"/final?x#top"));
  EXPECT_THAT(server.Stop(), ElementsAre(AllOf(StartsWith("GET /first HTTP/1.0\r\n"),
                                               HasSubstr("Referer: http://from/\r\n")),
                                         StartsWith("GET /final?x ")));
}

TEST_F(WinInet, Get2ReadsFilesInUtf8OrThroughTheConversionLibrary) {
  const std::u16string url = u"file:///" + std::filesystem::absolute("page").generic_u16string();
  EXPECT_EQ(http.Get2(url, u"", location), u"");
  // The length is given because the text holds a zero: 3 + 3 + 1 + 3 bytes, which become 4 UTF-16
  // units. The zero must not end the text, and the byte order mark stays in it.
  WriteFileBytes("page", {"\uFEFF番\0組", 10});
  EXPECT_EQ(http.Get2(url, u"", location), std::u16string(u"\uFEFF番\0組", 4));
  // This is not valid UTF-8, since 0xC8 needs a continuation byte after it and 0xD6 is none, so
  // the text has to come from the conversion library.
  WriteFileBytes("page", "\xC8\xD6\xC1\xC8\xA1\xC1");
  EXPECT_EQ(http.Get2(url, u"", location), u"番組～");
  EXPECT_EQ(location, u"unchanged");
}

TEST_F(WinInet, AWindowMessageCanCancelATransfer) {
  const LoopbackServer server({Response(large.substr(0, 50000))});
  // Posted before the transfer begins, so it is handled while the transfer waits. What has been
  // read by then is still returned, but no more than 10240 of the 50000 bytes.
  const PostedMessage cancel([&] { http.Cancel(); });
  EXPECT_THAT(http.Get_Binary2(Url(server), u"", location).size(),
              AllOf(testing::Gt(0U), testing::Le(10240U)));
}

TEST_F(WinInet, AWindowMessageCanStartAnotherTransfer) {
  const LoopbackServer outer({Announced(large, large.size())});
  const LoopbackServer inner({Response("inner")});
  const PostedMessage nested([&] {
    // The inner transfer uses the same CHttp as the outer one, which must then go on and deliver
    // its whole body.
    EXPECT_EQ(http.Get_(Url(inner)), u"inner");
    EXPECT_GT(http.Get_Progress(), 0);
  });
  EXPECT_TRUE(http.Get_(Url(outer)) == std::u16string(large.begin(), large.end()));
  EXPECT_TRUE(nested.Handled());
}

TEST_F(WinInet, AnAbandonedTransferCanStillBeCancelled) {
  const LoopbackServer server({Announced("half", 8)});
  // The jump leaves Get_Binary without returning from it, so the state of the transfer stays as it
  // was: 4 of 8 bytes read, a progress of 0.5. Cancel must still be able to clear it.
  ASSERT_TRUE(JumpOutOf([&] { http.Get_Binary(Url(server)); }));
  EXPECT_EQ(http.Get_Progress(), 0.5F);
  http.Cancel();
  EXPECT_FALSE(http.IsDownloading());
}

TEST_F(WinInet, AQuitMessageIsLeftForTheHost) {
  const LoopbackServer server({Response(large)});
  // The quit request is pending before the transfer starts. The message loop inside the transfer
  // meets it, and must neither stop reading because of it nor swallow it.
  PostQuitMessage(7);
  EXPECT_EQ(http.Get_Binary(Url(server)).size(), large.size());
  MSG message{};
  // Other messages may be queued ahead of WM_QUIT, so they are taken off first; an empty queue
  // ends the loop too and then fails the checks below.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT) {
  }
  EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(message.wParam, 7U);
}

}  // namespace
}  // namespace tidewire::test
