// A Platform for native tests: a clock that stands still, files in memory, a scripted HTTP client,
// and the stand-in conversion library. Code pages are iconv's.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tidewire::test {

// Between encodings as iconv names them. What cannot be converted is left out.
std::string Iconv(const char* from, const char* to, std::string_view bytes);
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view bytes);

struct FakeClock final : Clock {
  std::chrono::local_seconds Now() override { return now; }

  // "2005/04/01 12:00:00"
  void Set(std::u16string_view date_and_time);

  std::chrono::local_seconds now =
      std::chrono::local_days(std::chrono::year(2005) / 4 / 1) + std::chrono::hours(12);
};

// Its ANSI code page is 1252, so that mistaking that for Shift_JIS shows.
struct IconvCodePages final : CodePages {
  std::u16string Decode(CodePage page, std::string_view bytes) override;
  std::string Encode(CodePage page, std::u16string_view text) override;
};

struct FakeFileSystem final : FileSystem {
  FileContents Read(const std::u16string& path, std::size_t limit) override;
  void TryWrite(const std::u16string& path, std::string_view bytes) override;

  std::map<std::u16string, std::string> contents;
  std::set<std::u16string> unreadable;
  int writes = 0;
};

// Runs one waiting message each time.
struct FakeMessageQueue final : MessageQueue {
  void Run() override;

  std::deque<std::function<void()>> waiting;
  std::size_t runs = 0;
};

// Throws if an entry is called outside RunExclusively.
struct FakeNkfLibrary final : NkfLibrary {
  void RunExclusively(const std::function<void()>& calls) override;
  void SetNkfOption(const char* new_option) override;
  void NkfConvert(char* output, const char* input) override;

  bool missing = false;
  bool exclusive = false;
  std::string option;
};

struct Reply {
  std::string body{};
  std::optional<std::string> content_length{};
  bool fails_at_end = false;  // the read that delivers the last byte reports failure
  bool endless = false;
};

// Aborts if a handle that is not open is closed or read.
class ScriptedHttpClient final : public HttpClient {
 public:
  Handle OpenSession(const std::string& user_agent, const std::string& proxy) override;
  void SetTimeout(Handle session, Timeout timeout, std::int32_t milliseconds) override;
  Handle OpenUrl(Handle session, const std::string& url, Flags flags) override;
  Handle Connect(Handle session, const std::string& host, std::uint16_t port) override;
  Handle OpenRequest(Handle connection, const Request& request) override;
  bool Send(Handle request, std::string_view body) override;
  std::optional<std::string> QueryContentLength(Handle request) override;
  std::optional<std::string> QueryUrl(Handle /*request*/) override { return final_url; }
  std::optional<Response> QueryLastResponse() override { return last_response; }
  ReadResult Read(Handle request, std::span<char> buffer) override;
  void Close(Handle handle) noexcept override;

  std::size_t OpenHandles() const { return m_Open.size(); }

  // The script. Each request takes the next reply, and finds no server once they have run out.
  std::deque<Reply> replies;
  std::string failing_call;  // "session", "url", "connect", "request" or "send"
  std::optional<std::string> final_url;
  std::optional<Response> last_response;

  // What happened.
  std::vector<std::string> calls;  // all but queries and reads
  std::vector<std::string> urls;
  std::vector<std::size_t> read_sizes;

 private:
  struct Open {
    std::string kind;
    Reply reply;
    std::size_t sent = 0;
  };

  bool Call(const std::string& name, const std::string& arguments);
  Handle NewHandle(const std::string& kind, const std::string& arguments, bool takes_reply);
  Open& Find(Handle handle);

  std::map<Handle, std::unique_ptr<Open>> m_Open;
};

struct FakePlatform {
  Platform Get() { return {clock, code_pages, files, http, messages, nkf}; }

  // Scripts the next reply.
  void Serve(std::u16string_view page) { http.replies.push_back({ToUtf8(page)}); }

  FakeClock clock;
  IconvCodePages code_pages;
  FakeFileSystem files;
  ScriptedHttpClient http;
  FakeMessageQueue messages;
  FakeNkfLibrary nkf;
};

}  // namespace tidewire::test
