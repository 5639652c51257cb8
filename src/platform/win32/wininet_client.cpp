#include "platform/win32/wininet_client.h"

#include <windows.h>

#include <wininet.h>

#include <algorithm>
#include <array>

namespace tidewire {
namespace {

using Timeout = HttpClient::Timeout;
static_assert(static_cast<DWORD>(Timeout::kConnect) == INTERNET_OPTION_CONNECT_TIMEOUT);
static_assert(static_cast<DWORD>(Timeout::kSend) == INTERNET_OPTION_SEND_TIMEOUT);
static_assert(static_cast<DWORD>(Timeout::kReceive) == INTERNET_OPTION_RECEIVE_TIMEOUT);
static_assert(HttpClient::kReload == INTERNET_FLAG_RELOAD);
static_assert(HttpClient::kExistingConnect == INTERNET_FLAG_EXISTING_CONNECT);
static_assert(HttpClient::kSecure == INTERNET_FLAG_SECURE);
static_assert(HttpClient::kHyperlink == INTERNET_FLAG_HYPERLINK);
static_assert(HttpClient::kPragmaNoCache == INTERNET_FLAG_PRAGMA_NOCACHE);

constexpr DWORD kQueryBufferSize = 1024;

// Runs a query that fills a buffer and reports a length, which may or may not count the NUL.
std::optional<std::string> QueryText(const auto& query) {
  std::array<char, kQueryBufferSize> buffer{};
  DWORD length = kQueryBufferSize;
  if (!query(buffer.data(), &length)) return std::nullopt;
  const std::string_view text(buffer.data(), std::min(length, kQueryBufferSize));
  return std::string(text.substr(0, text.find('\0')));
}

}  // namespace

HttpClient::Handle WinInetClient::OpenSession(const std::string& user_agent,
                                              const std::string& proxy) {
  if (proxy.empty()) {
    return InternetOpenA(user_agent.c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  }
  return InternetOpenA(user_agent.c_str(), INTERNET_OPEN_TYPE_PROXY, proxy.c_str(), nullptr, 0);
}

void WinInetClient::SetTimeout(Handle session, Timeout timeout, std::int32_t milliseconds) {
  InternetSetOptionA(session, static_cast<DWORD>(timeout), &milliseconds, sizeof milliseconds);
}

HttpClient::Handle WinInetClient::OpenUrl(Handle session, const std::string& url, Flags flags) {
  return InternetOpenUrlA(session, url.c_str(), nullptr, 0, flags, 0);
}

HttpClient::Handle WinInetClient::Connect(Handle session, const std::string& host,
                                          std::uint16_t port) {
  return InternetConnectA(session, host.c_str(), port, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0,
                          0);
}

HttpClient::Handle WinInetClient::OpenRequest(Handle connection, const Request& request) {
  return HttpOpenRequestA(connection, request.verb.c_str(), request.path.c_str(),
                          request.version.c_str(), request.referer.c_str(), nullptr, request.flags,
                          0);
}

bool WinInetClient::Send(Handle request, std::string_view body) {
  // The body is only read, whatever the declaration says.
  void* const bytes = body.empty() ? nullptr : const_cast<char*>(body.data());
  return HttpSendRequestA(request, nullptr, 0, bytes, body.size()) != FALSE;
}

std::optional<std::string> WinInetClient::QueryContentLength(Handle request) {
  return QueryText([&](char* buffer, DWORD* length) {
    DWORD index = 0;
    return HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, buffer, length, &index);
  });
}

std::optional<std::string> WinInetClient::QueryUrl(Handle request) {
  return QueryText([&](char* buffer, DWORD* length) {
    return InternetQueryOptionA(request, INTERNET_OPTION_URL, buffer, length);
  });
}

std::optional<HttpClient::Response> WinInetClient::QueryLastResponse() {
  DWORD error = 0;
  const auto text = QueryText([&](char* buffer, DWORD* length) {
    return InternetGetLastResponseInfoA(&error, buffer, length);
  });
  if (!text) return std::nullopt;
  return Response{error, *text};
}

HttpClient::ReadResult WinInetClient::Read(Handle request, std::span<char> buffer) {
  DWORD count = 0;
  const bool succeeded = InternetReadFile(request, buffer.data(), buffer.size(), &count) != FALSE;
  return {succeeded, std::min<std::size_t>(count, buffer.size())};
}

void WinInetClient::Close(Handle handle) noexcept { InternetCloseHandle(handle); }

}  // namespace tidewire
