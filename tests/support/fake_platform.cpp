/*
 * Plays the platform in memory for tests: code pages through iconv, files in a map, a clock set by
 * hand, a message queue, the conversion library and a scripted HTTP client. A test fills in
 * replies, contents or waiting messages, runs the code, and then reads what was recorded in calls,
 * urls, read_sizes, runs or writes. An HTTP handle is the address of a record owned by m_Open and
 * is valid until Close. Handles for a URL or a request take the next queued reply when they are
 * opened, so replies must be queued in the order of the requests.
 */
#include "support/fake_platform.h"

#include <iconv.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "guide/dates.h"
#include "nkf32/to_shift_jis.h"

namespace tidewire::test {
namespace {

const char* IconvName(CodePage page) {
  return page == CodePage::kAnsi ? "CP1252" : page == CodePage::kShiftJis ? "CP932" : "UTF-8";
}

std::string Hex(HttpClient::Flags flags) {
  std::ostringstream text;
  text << std::hex << std::uppercase << flags;
  return text.str();
}

}  // namespace

// Converts bytes and leaves out whatever is invalid or has no counterpart in the target, without a
// replacement character.
std::string Iconv(const char* from, const char* to, std::string_view bytes) {
  iconv_t converter = iconv_open(to, from);
  if (reinterpret_cast<std::intptr_t>(converter) == -1)
    throw std::runtime_error("no such encoding");
  // Room for four bytes per input byte and 8 more, so 3 bytes get 20. It has to be ample, as the
  // loop below takes every error for bad input and would skip text if the output were full.
  std::string output(4 * bytes.size() + 8, '\0');
  char* in = const_cast<char*>(bytes.data());
  char* out = output.data();
  std::size_t in_left = bytes.size();
  std::size_t out_left = output.size();
  // Skipping a bad character must keep UTF-16 aligned, hence two bytes there; such input has to
  // have an even length.
  const std::size_t unit = std::string_view(from) == "UTF-16LE" ? 2 : 1;
  while (in_left > 0 && iconv(converter, &in, &in_left, &out, &out_left) == kNotFound) {
    in += unit;
    in_left -= unit;
  }
  // A null input makes iconv write out what it still holds back, which must happen before the
  // length is taken.
  iconv(converter, nullptr, nullptr, &out, &out_left);
  iconv_close(converter);
  output.resize(output.size() - out_left);
  return output;
}

std::string ToUtf8(std::u16string_view text) {
  return IconvCodePages().Encode(CodePage::kUtf8, text);
}

std::u16string FromUtf8(std::string_view bytes) {
  return IconvCodePages().Decode(CodePage::kUtf8, bytes);
}

void FakeClock::Set(std::u16string_view date_and_time) {
  // Throws if the text is no valid date and time, so a mistyped test stops here.
  now = ParseDateAndTime(date_and_time).value();
}

std::u16string IconvCodePages::Decode(CodePage page, std::string_view bytes) {
  const std::string units = Iconv(IconvName(page), "UTF-16LE", bytes);
  std::u16string text(units.size() / 2, u'\0');
  std::memcpy(text.data(), units.data(), units.size());
  return text;
}

std::string IconvCodePages::Encode(CodePage page, std::u16string_view text) {
  return Iconv("UTF-16LE", IconvName(page),
               {reinterpret_cast<const char*>(text.data()), 2 * text.size()});
}

FileContents FakeFileSystem::Read(const std::u16string& path, std::size_t limit) {
  // Checked first, so a path in both sets counts as unreadable even though it has contents.
  if (unreadable.contains(path)) return {FileContents::Status::kUnreadable};
  if (!contents.contains(path)) return {FileContents::Status::kMissing};
  const std::string bytes = contents[path].substr(0, limit);
  return {FileContents::Status::kRead, {bytes.begin(), bytes.end()}};
}

void FakeFileSystem::TryWrite(const std::u16string& path, std::string_view bytes) {
  contents[path] = bytes;
  ++writes;
}

void FakeMessageQueue::Run() {
  ++runs;
  if (waiting.empty()) return;
  // Taken off the queue before it runs, so that a message may post others or call Run again
  // without being handled twice.
  const auto message = std::move(waiting.front());
  waiting.pop_front();
  message();
}

void FakeNkfLibrary::RunExclusively(const std::function<void()>& calls) {
  if (missing) throw std::runtime_error("Cannot load Nkf32.dll");
  // An option set in an earlier section must not carry over, so each section has to set its own.
  option.clear();
  exclusive = true;
  calls();
  exclusive = false;
}

void FakeNkfLibrary::SetNkfOption(const char* new_option) { option = new_option; }

void FakeNkfLibrary::NkfConvert(char* output, const char* input) {
  // Conversion is allowed only within RunExclusively and after SetNkfOption in the same section;
  // otherwise another user could change the option between the two calls.
  if (!exclusive || option.empty()) throw std::logic_error("the two calls can be split");
  IconvCodePages code_pages;
  const std::string converted = nkf32::ToShiftJis(input, code_pages);
  // The extra byte is the terminating zero; the caller's buffer must have room for it.
  std::memcpy(output, converted.c_str(), converted.size() + 1);
}

HttpClient::Handle ScriptedHttpClient::OpenSession(const std::string& user_agent,
                                                   const std::string& proxy) {
  return NewHandle("session", user_agent + " " + proxy, false);
}

void ScriptedHttpClient::SetTimeout(Handle /*session*/, Timeout timeout,
                                    std::int32_t milliseconds) {
  Call("option", std::to_string(static_cast<int>(timeout)) + "=" + std::to_string(milliseconds));
}

HttpClient::Handle ScriptedHttpClient::OpenUrl(Handle /*session*/, const std::string& url,
                                               Flags flags) {
  urls.push_back(url);
  return NewHandle("url", url + " " + Hex(flags), true);
}

HttpClient::Handle ScriptedHttpClient::Connect(Handle /*session*/, const std::string& host,
                                               std::uint16_t port) {
  return NewHandle("connect", host + ":" + std::to_string(port), false);
}

HttpClient::Handle ScriptedHttpClient::OpenRequest(Handle /*connection*/, const Request& request) {
  return NewHandle("request",
                   request.verb + " " + request.path + " " + request.version + " " +
                       request.referer + " " + Hex(request.flags),
                   true);
}

bool ScriptedHttpClient::Send(Handle /*request*/, std::string_view body) {
  return Call("send", std::string(body));
}

std::optional<std::string> ScriptedHttpClient::QueryContentLength(Handle request) {
  return Find(request).reply.content_length;
}

HttpClient::ReadResult ScriptedHttpClient::Read(Handle request, std::span<char> buffer) {
  read_sizes.push_back(buffer.size());
  Open& open = Find(request);
  // Claims a full buffer without writing to it, for a body that never ends.
  if (open.reply.endless) return {true, buffer.size()};
  const std::size_t count = open.reply.body.copy(buffer.data(), buffer.size(), open.sent);
  open.sent += count;
  // With fails_at_end the read that reaches the end fails but still reports its bytes: a body of 5
  // read in threes gives success with 3, then failure with 2. Without it the second read succeeds
  // and a third gives 0 bytes.
  return {!open.reply.fails_at_end || open.sent < open.reply.body.size(), count};
}

void ScriptedHttpClient::Close(Handle handle) noexcept {
  // Find aborts on an unknown handle, so closing one twice ends the test run.
  Call("close", Find(handle).kind);
  m_Open.erase(handle);
}

bool ScriptedHttpClient::Call(const std::string& name, const std::string& arguments) {
  // Recorded before the outcome is decided, so a call made to fail through failing_call is in the
  // list too.
  calls.push_back(name + " " + arguments);
  return name != failing_call;
}

HttpClient::Handle ScriptedHttpClient::NewHandle(const std::string& kind,
                                                 const std::string& arguments, bool takes_reply) {
  // A call that fails here uses up no reply; the next one still gets it.
  if (!Call(kind, arguments) || (takes_reply && replies.empty())) return nullptr;
  auto open = std::make_unique<Open>(Open{kind, {}});
  if (takes_reply) {
    open->reply = std::move(replies.front());
    replies.pop_front();
  }
  // Read before the move; the record itself stays where it is, so the address remains its key.
  Handle handle = open.get();
  m_Open[handle] = std::move(open);
  return handle;
}

ScriptedHttpClient::Open& ScriptedHttpClient::Find(Handle handle) {
  const auto found = m_Open.find(handle);
  if (found == m_Open.end()) std::abort();
  return *found->second;
}

}  // namespace tidewire::test
