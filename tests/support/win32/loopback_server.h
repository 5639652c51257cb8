// An HTTP server on 127.0.0.1 that sends exactly the bytes a test gives it, right or wrong.
#pragma once

#include <winsock2.h>

#include <optional>
#include <string>
#include <vector>

#include "support/win32/host.h"

namespace tidewire::test {

// A response with these header lines, each ended by CR LF.
std::string Response(const std::string& body, const std::string& headers = "",
                     const std::string& status = "200 OK");

class LoopbackServer {
 public:
  // Ends a response after which the connection stays open and silent.
  static constexpr std::string_view kStall = "<stall>";

  // Each connection gets the next response. Later ones are closed unanswered.
  explicit LoopbackServer(std::vector<std::string> responses);
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { Stop(); }

  // "127.0.0.1:port"
  const std::u16string& Address() const { return m_Address; }

  // Returns the requests that were received, each whole.
  const std::vector<std::string>& Stop();

 private:
  void Serve();

  std::vector<std::string> m_Responses;
  std::vector<std::string> m_Requests;
  SOCKET m_Listener;
  std::u16string m_Address;
  std::optional<Thread> m_Thread;
};

}  // namespace tidewire::test
