// The part of WinINet that the page fetcher uses, call for call. Texts are in the ANSI code page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tidewire {

class HttpClient {
 public:
  // Null where a call failed.
  using Handle = void*;

  enum class Timeout : std::uint32_t { kConnect = 2, kSend = 5, kReceive = 6 };

  using Flags = std::uint32_t;
  static constexpr Flags kReload = 0x80000000;
  static constexpr Flags kExistingConnect = 0x20000000;
  static constexpr Flags kSecure = 0x00800000;
  static constexpr Flags kHyperlink = 0x00000400;
  static constexpr Flags kPragmaNoCache = 0x00000100;

  struct Request {
    std::string verb;
    std::string path;
    std::string version;
    std::string referer;
    Flags flags;
  };

  struct ReadResult {
    bool succeeded;
    std::size_t count;  // a read that fails may still have delivered bytes
  };

  struct Response {
    std::uint32_t error;
    std::string text;
  };

  // An empty proxy stands for the system's preconfigured settings.
  virtual Handle OpenSession(const std::string& user_agent, const std::string& proxy) = 0;
  virtual void SetTimeout(Handle session, Timeout timeout, std::int32_t milliseconds) = 0;

  // A whole GET request in one call.
  virtual Handle OpenUrl(Handle session, const std::string& url, Flags flags) = 0;

  // Any request, in three.
  virtual Handle Connect(Handle session, const std::string& host, std::uint16_t port) = 0;
  virtual Handle OpenRequest(Handle connection, const Request& request) = 0;
  virtual bool Send(Handle request, std::string_view body) = 0;

  virtual std::optional<std::string> QueryContentLength(Handle request) = 0;
  virtual std::optional<std::string> QueryUrl(Handle request) = 0;
  virtual std::optional<Response> QueryLastResponse() = 0;

  virtual ReadResult Read(Handle request, std::span<char> buffer) = 0;
  virtual void Close(Handle handle) noexcept = 0;

 protected:
  ~HttpClient() = default;
};

struct HttpHandleCloser {
  void operator()(HttpClient::Handle handle) const noexcept { client->Close(handle); }

  HttpClient* client;
};

using UniqueHttpHandle = std::unique_ptr<void, HttpHandleCloser>;

}  // namespace tidewire
