// HttpClient over WinINet's narrow entry points.
#pragma once

#include "platform/http_client.h"

namespace tidewire {

class WinInetClient final : public HttpClient {
 public:
  Handle OpenSession(const std::string& user_agent, const std::string& proxy) override;
  void SetTimeout(Handle session, Timeout timeout, std::int32_t milliseconds) override;
  Handle OpenUrl(Handle session, const std::string& url, Flags flags) override;
  Handle Connect(Handle session, const std::string& host, std::uint16_t port) override;
  Handle OpenRequest(Handle connection, const Request& request) override;
  bool Send(Handle request, std::string_view body) override;
  std::optional<std::string> QueryContentLength(Handle request) override;
  std::optional<std::string> QueryUrl(Handle request) override;
  std::optional<Response> QueryLastResponse() override;
  ReadResult Read(Handle request, std::span<char> buffer) override;
  void Close(Handle handle) noexcept override;
};

}  // namespace tidewire
