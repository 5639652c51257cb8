/*
 * Serves scripted responses from a thread of its own, one connection at a time. The constructor
 * listens, records the address and only then starts Serve, which stores each request and picks the
 * response with the same index. Stop closes the listener to end that loop and joins the thread
 * before handing out the requests, so no lock is needed.
 */
#include "support/win32/loopback_server.h"

#include <array>

#include "text/strings.h"

namespace tidewire::test {
namespace {

bool IsComplete(const std::string& request) {
  const std::string length_header = "Content-Length: ";
  const std::size_t headers_end = request.find("\r\n\r\n");
  const std::size_t length = request.find(length_header);
  // The length is parsed only once the headers are whole, so digits split between two reads are
  // not misread. With the blank line at offset 40 and a length of 5, the request is complete at 40
  // + 4 + 5 = 49 bytes.
  if (headers_end == kNotFound) return false;
  return length == kNotFound || request.size() - headers_end - 4 >=
                                    std::stoul(request.substr(length + length_header.size()));
}

std::string ReadRequest(SOCKET connection) {
  std::string request;
  std::array<char, 1024> buffer{};
  while (!IsComplete(request)) {
    const int count = recv(connection, buffer.data(), std::ssize(buffer), 0);
    // The client has closed or the read failed; what came so far is still recorded.
    if (count <= 0) break;
    request.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return request;
}

}  // namespace

std::string Response(const std::string& body, const std::string& headers,
                     const std::string& status) {
  // No length is added, so unless `headers` gives one, the closing of the connection marks the end
  // of the body.
  return "HTTP/1.0 " + status + "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}

LoopbackServer::LoopbackServer(std::vector<std::string> responses)
    : m_Responses(std::move(responses)) {
  WSADATA winsock{};
  WSAStartup(MAKEWORD(2, 2), &winsock);
  m_Listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  auto* const generic = reinterpret_cast<sockaddr*>(&address);
  int size = sizeof address;
  // The port was left 0, so bind picks a free one and getsockname reads it back.
  if (bind(m_Listener, generic, size) != 0 || listen(m_Listener, SOMAXCONN) != 0 ||
      getsockname(m_Listener, generic, &size) != 0) {
    ThrowLastError("Cannot listen on loopback");
  }
  m_Address = u"127.0.0.1:" + ToDecimal(ntohs(address.sin_port));
  m_Thread.emplace([this] { Serve(); });
}

const std::vector<std::string>& LoopbackServer::Stop() {
  // Closing the listener makes the waiting accept fail. The test on m_Thread lets the destructor
  // call Stop again without closing the socket twice.
  if (m_Thread) closesocket(m_Listener);
  m_Thread.reset();
  return m_Requests;
}

void LoopbackServer::Serve() {
  std::vector<SOCKET> stalled;
  for (SOCKET connection; (connection = accept(m_Listener, nullptr, nullptr)) != INVALID_SOCKET;) {
    const std::size_t number = m_Requests.size();
    m_Requests.push_back(ReadRequest(connection));
    std::string_view response;
    // With two responses, a third connection finds none, is sent nothing and is closed.
    if (number < m_Responses.size()) response = m_Responses[number];
    const bool stalls = response.ends_with(kStall);
    if (stalls) response.remove_suffix(kStall.size());

    send(connection, response.data(), std::ssize(response), 0);
    if (stalls) {
      // Held open until the accept loop ends, so the client sees silence rather than a close.
      stalled.push_back(connection);
    } else {
      closesocket(connection);
    }
  }
  for (const SOCKET connection : stalled) closesocket(connection);
}

}  // namespace tidewire::test
