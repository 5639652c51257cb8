/*
 * Runs CHttp against a scripted client that hands out queued replies and logs its calls as text,
 * so that a test can compare the exact order of opening, sending and closing. CHttp lets messages
 * run once per read, and the tests use that moment to cancel a transfer or to start another inside
 * it. After each test the fixture demands that no handle is open, no download is reported and the
 * progress is back at zero.
 */
#include "fetch/http.h"

#include <gmock/gmock.h>

#include "support/fake_platform.h"

namespace tidewire {

// Stands outside the unnamed namespace, so that a declaration in another file can name it.
class CHttpPeer {
 public:
  static std::u16string Get_LastResponse(CHttp& http) { return http.Get_LastResponse(); }
};

namespace test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::u16string_view kUrl = u"http://host/a";

// The letters repeat after 23 bytes. As 10240 is 445 * 23 + 5, each chunk starts five letters
// further on, and a chunk that is lost, doubled or swapped changes the content and not only the
// length.
std::string Body(std::size_t size) {
  std::string body(size, '\0');
  for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 23);
  return body;
}

class Http : public testing::Test {
 protected:
  // The numbers 1, 2 and 3 differ so that the call log can tell them apart: they arrive as the
  // values of options 2, 6 and 5. A fatal ASSERT cannot be used in a constructor, hence EXPECT.
  Http() { EXPECT_FALSE(http.InitInstance(u"agent", u"proxy:8080", 1, 2, 3)); }

  void TearDown() override { ExpectAtRest(); }

  void ExpectAtRest() {
    EXPECT_EQ(client.OpenHandles(), 0U);
    EXPECT_FALSE(http.IsDownloading());
    EXPECT_EQ(http.Get_Progress(), 0);
  }

  // Must be declared first: members are built in this order, and both the client reference and the
  // CHttp object are made from the platform.
  FakePlatform platform;
  ScriptedHttpClient& client = platform.http;
  CHttp http{platform.Get()};
  std::u16string location = u"unchanged";
};

TEST_F(Http, ATransferOpensAndClosesASessionOfItsOwn) {
  client.replies = {{"page"}};
  EXPECT_EQ(View(http.Get_Binary(u"http://host/é")), "page");
  // The é goes out as the single byte E9. Get_Binary opens the URL straight from the session, so
  // no connect or request step appears, unlike in Get_Binary2 and Post.
  EXPECT_THAT(client.calls,
              ElementsAre("session agent proxy:8080", "option 2=1", "option 6=2", "option 5=3",
                          "url http://host/\xE9 80000000", "close url", "close session"));
}

TEST_F(Http, ReadsInChunksUntilTheLengthOrTheBodyEnds) {
  const struct {
    Reply reply;
    std::size_t received;
    // The sizes asked for, not those received. With a length of 25000 the last request shrinks to
    // 25000 - 20480 = 4520 and no further read follows. Without a usable length one more read is
    // needed to find the end: 700000 bytes take 69 reads with data and a 70th without. A stated
    // length also cuts a longer body, as in the row that keeps 100 of 25000 bytes.
    std::vector<std::size_t> reads;
  } cases[] = {
      {{Body(25000), "25000"}, 25000, {10240, 10240, 4520}},
      {{Body(25000), " 100 "}, 100, {100}},
      {{Body(100), "25000"}, 100, {10240, 10240}},
      {{Body(100)}, 100, {10240, 10240}},
      {{Body(100), "0"}, 100, {10240, 10240}},
      {{Body(100), "-5"}, 100, {10240, 10240}},
      {{Body(700000)}, 700000, std::vector<std::size_t>(70, 10240)},
      {{.body = Body(10300), .fails_at_end = true}, 10300, {10240, 10240}},
      {{""}, 0, {10240}},
  };
  for (const auto& c : cases) {
    client.replies = {c.reply};
    client.read_sizes.clear();
    platform.messages.runs = 0;
    EXPECT_EQ(View(http.Get_Binary(kUrl)), Body(c.received));
    EXPECT_EQ(client.read_sizes, c.reads);
    EXPECT_EQ(platform.messages.runs, c.reads.size());
  }
}

TEST_F(Http, ARequestThatCannotStartGivesNothingAndLeavesNothingOpen) {
  // A page that could not be fetched must come back empty even when there is no library to convert
  // it.
  platform.nkf.missing = true;
  for (const char* call : {"session", "url"}) {
    client.failing_call = call;
    client.replies = {{"page"}};
    EXPECT_EQ(http.Get_(kUrl), u"");
    ExpectAtRest();
  }
  for (const char* call : {"session", "connect", "request", "send"}) {
    client.failing_call = call;
    client.replies = {{"page"}, {"page"}};
    EXPECT_EQ(http.Get2(kUrl, u"", location), u"");
    EXPECT_EQ(http.Post(u"host", u"/", u"", u""), u"");
    EXPECT_EQ(location, u"unchanged");
    ExpectAtRest();
  }
}

TEST_F(Http, ABadLengthIsAFaultExceptInGetBinary2) {
  // 2147483648 is one more than a signed 32-bit integer can hold, and "1, 1" has text after its
  // number. Each round queues three replies, one for each call below, and the third still returns
  // its page because Get_Binary2 does not fail on the header.
  for (const char* length : {"many", "2147483648", "1, 1", ""}) {
    client.replies.assign(3, {"page", length});
    const auto names_the_header = ThrowsMessage<TransferError>(HasSubstr("Content-Length"));
    EXPECT_THAT([&] { http.Get_Binary(kUrl); }, names_the_header);
    EXPECT_THAT([&] { http.Post(u"host", u"/", u"", u""); }, names_the_header);
    ExpectAtRest();
    EXPECT_EQ(View(http.Get_Binary2(kUrl, u"", location)), "page");
  }
}

TEST_F(Http, ABodyWithoutEndRunsOutOfRoomBeforeTheHostDoes) {
  client.replies.assign(2, {.endless = true});
  EXPECT_THAT([&] { http.Get_Binary(kUrl); }, ThrowsMessage<TransferError>(HasSubstr("too large")));
  // Where Get_Binary throws, Get_Binary2 stops and returns what it has gathered so far.
  EXPECT_GT(http.Get_Binary2(kUrl, u"", location).size(), 30000000U);
}

TEST_F(Http, GetConvertsThePageAndGivesItAgainRawWhenTheOptionIsSet) {
  client.replies = {{Iconv("UTF-8", "EUC-JP", "あの番組")}};
  std::u16string option;
  EXPECT_EQ(http.Get_(kUrl, option), u"あの番組");
  EXPECT_EQ(option, u"s");
  EXPECT_EQ(platform.nkf.option, "s");

  // Eight EUC-JP bytes, two for each of the four characters, widened one by one to UTF-16. The
  // explicit length of 9 is needed to take in the literal's own terminator, at which the
  // constructor would otherwise stop.
  const std::u16string raw(u"¤¢¤ÎÈÖÁÈ", 9);  // with the NUL that the conversion added
  EXPECT_EQ(http.Get_(kUrl, option), raw);
  EXPECT_EQ(http.Get2(kUrl, u"", location, option), raw);
  // Only the first call fetched anything; both calls with the option set were answered from the
  // page kept by it, across Get_ and Get2.
  EXPECT_EQ(client.urls.size(), 1U);
}

TEST_F(Http, Get2DecodesUtf8WithoutTheLibrary) {
  // Hangul has no place in Shift_JIS, so this text survives only if it is decoded directly. The
  // second page is not valid UTF-8 and has to take the other way.
  client.replies = {{"\uFEFF한국"}, {Iconv("UTF-8", "CP932", "番組")}};
  std::u16string option;
  EXPECT_EQ(http.Get2(kUrl, u"", location, option), u"\uFEFF한국");
  EXPECT_EQ(option, u"s");
  EXPECT_EQ(platform.nkf.option, "");
  EXPECT_EQ(http.Get2(kUrl, u"", location), u"番組");
}

TEST_F(Http, GetBinary2ConnectsAsTheUrlSays) {
  const struct {
    std::u16string_view url;
    const char* connect;
    const char* request;
    // The fragment is not sent to the host but is put back onto the final address, giving
    // "final#top". The port comes from the scheme unless the URL names one, and a port of 0 counts
    // as none. The extra 00800000 in the flags follows the scheme and not the port, as the row
    // with port 444 shows.
    std::u16string_view location;
  } cases[] = {
      {u"HTTP://h/a/b?x=1#top", "connect h:80", "GET /a/b?x=1 HTTP/1.0 ref A0000500", u"final#top"},
      {u"https://h:444/", "connect h:444", "GET / HTTP/1.0 ref A0800500", u"final"},
      {u"https://h/", "connect h:443", "GET / HTTP/1.0 ref A0800500", u"final"},
      {u"SHTTP://h/", "connect h:443", "GET / HTTP/1.0 ref A0800500", u"final"},
      {u"ftp://h/f", "connect h:21", "GET /f HTTP/1.0 ref A0000500", u"final"},
      {u"other://h:0", "connect h:80", "GET  HTTP/1.0 ref A0000500", u"final"},
  };
  client.final_url = "final";
  for (const auto& c : cases) {
    client.replies = {{"page"}};
    client.calls.clear();
    EXPECT_EQ(View(http.Get_Binary2(c.url, u"ref", location)), "page");
    // Skips the session and its three options, which come first in the log.
    EXPECT_THAT(std::vector(client.calls.begin() + 4, client.calls.end()),
                ElementsAre(c.connect, EndsWith(c.request), "send ", "close request",
                            "close connect", "close session"));
    EXPECT_EQ(location, c.location);
  }
}

TEST_F(Http, GetBinary2OpensNoSessionForAFileOrAnImpossiblePort) {
  platform.files.contents[u"C:/dir/a#b.html"] = "file";
  EXPECT_EQ(View(http.Get_Binary2(u"file:///C:/dir/a#b.html", u"", location)), "file");
  EXPECT_EQ(View(http.Get_Binary2(u"file:///C:/missing", u"", location)), "");
  // 65616 is 65536 + 80, so a port cut down to 16 bits would pass as 80 and open a connection. In
  // the file address above, the "#" belongs to the file name and is not split off as a fragment.
  EXPECT_EQ(View(http.Get_Binary2(u"http://host:65616/", u"", location)), "");
  EXPECT_EQ(location, u"unchanged");
  EXPECT_THAT(client.calls, ElementsAre());
}

TEST_F(Http, PostSendsAndReceivesInTheAnsiCodePage) {
  client.replies = {{"\xFC"}};
  EXPECT_EQ(http.Post(u"host", u"/form", u"ref", u"a=é"), u"ü");
  EXPECT_THAT(std::vector(client.calls.begin() + 4, client.calls.end()),
              ElementsAre("connect host:80", "request POST /form HTTP/1.0 ref A0000000",
                          "send a=\xE9", "close request", "close connect", "close session"));
}

TEST_F(Http, CancelEndsGetBinary2ButOnlyTakesTheSessionFromOthers) {
  // With no transfer running this has nothing to close, and it must not carry over to the
  // transfers that follow.
  http.Cancel();
  const auto cancel = [&] {
    EXPECT_TRUE(http.IsDownloading());
    http.Cancel();
    EXPECT_FALSE(http.IsDownloading());
    EXPECT_EQ(client.calls.back(), "close session");
  };
  client.replies.assign(3, {Body(30000)});
  // The handler runs after the first chunk. Get_Binary2 ends there with 10240 bytes, while
  // Get_Binary and Post read on to the full 30000 although their session is already closed. A
  // handler runs once, so it is queued anew for each call.
  platform.messages.waiting = {cancel};
  EXPECT_EQ(View(http.Get_Binary2(kUrl, u"", location)), Body(10240));
  platform.messages.waiting = {cancel};
  EXPECT_EQ(http.Get_Binary(kUrl).size(), 30000U);
  platform.messages.waiting = {cancel};
  EXPECT_EQ(http.Post(u"host", u"/", u"", u"").size(), 30000U);
}

TEST_F(Http, NestedTransfersLeaveTheOuterOneUndisturbed) {
  client.replies = {{Body(20480), "20480"}, {Body(40960), "40960"}, {"", "bad"}, {"inner"}};
  // The first handler runs when the outer transfer has 10240 of 20480 bytes, hence 0.5. Its
  // Get_Binary2 takes the second reply and, at 10240 of 40960 bytes, runs the second handler,
  // which sees 0.25 and cancels only that inner transfer. The third reply makes Get_Binary throw.
  // After all of this the outer progress must be 0.5 again, and the outer body must arrive whole.
  platform.messages.waiting = {[&] {
                                 EXPECT_EQ(http.Get_Progress(), 0.5F);
                                 EXPECT_EQ(http.Get_Binary2(kUrl, u"", location).size(), 10240U);
                                 EXPECT_THROW(http.Get_Binary(kUrl), TransferError);
                                 EXPECT_EQ(http.Get_(kUrl), u"inner");
                                 EXPECT_EQ(http.Get_Progress(), 0.5F);
                                 EXPECT_TRUE(http.IsDownloading());
                               },
                               [&] {
                                 EXPECT_EQ(http.Get_Progress(), 0.25F);
                                 http.Cancel();
                               }};
  EXPECT_EQ(ToUtf8(http.Get2(kUrl, u"", location)), Body(20480));
}

TEST_F(Http, TheLastResponseIsItsCodeAndItsText) {
  EXPECT_EQ(CHttpPeer::Get_LastResponse(http), u"");
  client.last_response = {12003, "550 no such file"};
  EXPECT_EQ(CHttpPeer::Get_LastResponse(http), u"12003:550 no such file");
}

}  // namespace
}  // namespace test
}  // namespace tidewire
