// The page fetcher: downloads over HTTP on the caller's thread, and turns pages into text.
//
// A transfer has a session of its own and lets the thread's message queue run after every chunk.
// So the host can call in meanwhile and start another. That one gets state of its own and ends
// before the outer one goes on; Cancel, Get_Progress and IsDownloading concern the innermost.
//
// The HTTP status is not examined, and a transfer that breaks gives the bytes that came. One that
// cannot start gives the empty result. Only these are exceptions: a Content-Length that is no
// 32-bit number, a body there is no room for, and a missing conversion library.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "text/strings.h"

namespace tidewire {

class TransferError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CHttp {
 public:
  explicit CHttp(const Platform& platform) : m_Platform(platform) {}
  CHttp(const CHttp&) = delete;
  CHttp& operator=(const CHttp&) = delete;

  // Only stores the values, and always returns false. An empty proxy stands for the system's
  // settings, and the time-outs are in milliseconds.
  bool InitInstance(std::u16string_view useragent, std::u16string_view proxy, std::int32_t con_tout,
                    std::int32_t recv_tout, std::int32_t send_tout);

  Bytes Get_Binary(std::u16string_view url);

  // The page as text, whichever Japanese encoding it is in. `nkf_option` is set to "s". If it is
  // not empty to begin with, nothing is fetched and the last page is given again, unconverted.
  std::u16string Get_(std::u16string_view url, std::u16string& nkf_option);
  std::u16string Get_(std::u16string_view url);

  // Get_Binary with a referrer. It also reads "file:" URLs, and never throws. Once a server has
  // answered, `location_url` is the URL that redirections led to.
  Bytes Get_Binary2(std::u16string_view url, std::u16string_view referer,
                    std::u16string& location_url);

  // Get_ over Get_Binary2. It decodes UTF-8 pages itself.
  std::u16string Get2(std::u16string_view url, std::u16string_view referer,
                      std::u16string& location_url, std::u16string& nkf_option);
  std::u16string Get2(std::u16string_view url, std::u16string_view referer,
                      std::u16string& location_url);

  // Ends a Get_Binary2 transfer at its next read. Others only lose their session, and end when the
  // client notices.
  void Cancel();

  // Posts to port 80. The data and the answer travel in the ANSI code page.
  std::u16string Post(std::u16string_view host, std::u16string_view object,
                      std::u16string_view referer, std::u16string_view data);

  // From 0 to 1 during a transfer of known length, else 0.
  float Get_Progress() const;

  bool IsDownloading() const;

 private:
  friend class CHttpPeer;  // tests
  struct Transfer;

  bool Open_Internet();
  void Close_Internet();
  std::int32_t Get_ContentLength(HttpClient::Handle handle);
  std::u16string Get_EffectiveURL(HttpClient::Handle handle);
  std::u16string Get_LastResponse();

  bool SendRequest(std::u16string_view host, std::uint16_t port, const HttpClient::Request& request,
                   std::string_view body, UniqueHttpHandle& connection, UniqueHttpHandle& handle);
  void ReadBody(const UniqueHttpHandle& handle, Bytes& body);
  std::u16string ConvertBuffer();

  UniqueHttpHandle Own(HttpClient::Handle handle) const;
  std::string ToAnsi(std::u16string_view text) const;
  std::u16string FromAnsi(std::string_view bytes) const;

  Platform m_Platform;
  std::u16string m_UserAgent;
  std::u16string m_Proxy;
  std::int32_t m_ConnectTimeout = 0;
  std::int32_t m_ReceiveTimeout = 0;
  std::int32_t m_SendTimeout = 0;
  Transfer* m_Transfer = nullptr;  // the innermost one in progress
  Bytes m_Buffer;                  // the page that Get_ or Get2 fetched last
};

}  // namespace tidewire
