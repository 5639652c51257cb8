#include "fetch/http.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "fetch/mod_nkf32.h"
#include "fetch/mod_utf8_encode.h"
#include "fetch/url_parts.h"

namespace tidewire {
namespace {

constexpr std::size_t kChunkSize = 10240;
constexpr std::size_t kGrowthStep = 327670;

// A server that announces no length could send for ever, until the host's address space is gone.
// This is some 250 times a day's listing.
constexpr std::size_t kLargestUnannouncedBody = 100 * kGrowthStep;

constexpr const char* kHttpVersion = "HTTP/1.0";
constexpr std::uint16_t kPostPort = 80;
constexpr HttpClient::Flags kPostFlags = HttpClient::kReload | HttpClient::kExistingConnect;
constexpr HttpClient::Flags kGetFlags =
    kPostFlags | HttpClient::kHyperlink | HttpClient::kPragmaNoCache;

constexpr const char* kToShiftJis = "s";
constexpr std::u16string_view kToShiftJisText = u"s";

// Allocates without touching the memory, so that bytes which never come take no RAM.
void Reserve(Bytes& body, std::size_t size) {
  try {
    body.reserve(size);
  } catch (const std::exception&) {
    throw TransferError("The page is too large: no room for " + std::to_string(size) + " bytes");
  }
}

void GrowIfNearlyFull(Bytes& body) {
  if (body.capacity() - body.size() > kChunkSize) return;
  if (body.capacity() >= kLargestUnannouncedBody) {
    throw TransferError("The page is too large: no end after " + std::to_string(body.size()) +
                        " bytes");
  }
  Reserve(body, body.capacity() + kGrowthStep);
}

}  // namespace

// The state of one transfer, which is the fetcher's innermost for as long as it exists. However the
// transfer ends, its handles close: the request, then the connection, then the session.
//
// It must be on the heap. A host that unwinds past the transfer runs no destructor, and m_Transfer
// then still points to it.
struct CHttp::Transfer {
  explicit Transfer(CHttp& http) : m_Http(http), m_Outer(std::exchange(http.m_Transfer, this)) {}
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { m_Http.m_Transfer = m_Outer; }

  CHttp& m_Http;
  Transfer* m_Outer;
  std::int32_t m_ContentLength = 0;  // 0 or less: unknown
  std::size_t m_BytesRead = 0;
  bool m_Downloading = false;
  UniqueHttpHandle m_Session;
  UniqueHttpHandle m_Connection;  // these two are Get_Binary2's, kept where Cancel can reach them
  UniqueHttpHandle m_Request;
};

bool CHttp::InitInstance(std::u16string_view useragent, std::u16string_view proxy,
                         std::int32_t con_tout, std::int32_t recv_tout, std::int32_t send_tout) {
  m_UserAgent = useragent;
  m_Proxy = proxy;
  m_ConnectTimeout = con_tout;
  m_ReceiveTimeout = recv_tout;
  m_SendTimeout = send_tout;
  return false;
}

Bytes CHttp::Get_Binary(std::u16string_view url) {
  const auto transfer = std::make_unique<Transfer>(*this);
  if (!Open_Internet()) return {};
  const UniqueHttpHandle handle =
      Own(m_Platform.http.OpenUrl(transfer->m_Session.get(), ToAnsi(url), HttpClient::kReload));
  if (!handle) return {};

  transfer->m_ContentLength = Get_ContentLength(handle.get());
  Bytes body;
  ReadBody(handle, body);
  return body;
}

std::u16string CHttp::Get_(std::u16string_view url, std::u16string& nkf_option) {
  if (!nkf_option.empty()) return FromAnsi(View(m_Buffer));
  nkf_option = kToShiftJisText;
  return Get_(url);
}

std::u16string CHttp::Get_(std::u16string_view url) {
  m_Buffer = Get_Binary(url);
  return ConvertBuffer();
}

Bytes CHttp::Get_Binary2(std::u16string_view url, std::u16string_view referer,
                         std::u16string& location_url) {
  Bytes body;
  try {
    const UrlParts parts = SplitUrl(url);
    if (parts.scheme == u"file") {
      return m_Platform.files.Read(parts.host + parts.path + parts.fragment, body.max_size()).bytes;
    }
    // Cut to 16 bits, the number would name some other service's port.
    if (!std::in_range<std::uint16_t>(parts.port)) return {};

    const auto transfer = std::make_unique<Transfer>(*this);
    const HttpClient::Request request{"GET", ToAnsi(parts.path), kHttpVersion, ToAnsi(referer),
                                      parts.secure ? kGetFlags | HttpClient::kSecure : kGetFlags};
    if (!SendRequest(parts.host, static_cast<std::uint16_t>(parts.port), request, {},
                     transfer->m_Connection, transfer->m_Request)) {
      return {};
    }
    try {
      transfer->m_ContentLength = Get_ContentLength(transfer->m_Request.get());
    } catch (const TransferError&) {
      // The length stays unknown.
    }
    location_url = Get_EffectiveURL(transfer->m_Request.get()) + parts.fragment;
    ReadBody(transfer->m_Request, body);
  } catch (const std::exception&) {
    // Running out of room ends this request like a failed read.
  }
  return body;
}

std::u16string CHttp::Get2(std::u16string_view url, std::u16string_view referer,
                           std::u16string& location_url, std::u16string& nkf_option) {
  if (!nkf_option.empty()) return FromAnsi(View(m_Buffer));
  nkf_option = kToShiftJisText;
  return Get2(url, referer, location_url);
}

std::u16string CHttp::Get2(std::u16string_view url, std::u16string_view referer,
                           std::u16string& location_url) {
  m_Buffer.clear();
  m_Buffer = Get_Binary2(url, referer, location_url);
  if (modUtf8Encode::IsUtf8Bytes(m_Buffer, kChunkSize)) {
    return modUtf8Encode::Utf8BytesToString(m_Platform.code_pages, m_Buffer);
  }
  return ConvertBuffer();
}

void CHttp::Cancel() {
  if (!m_Transfer) return;
  m_Transfer->m_Request.reset();
  m_Transfer->m_Connection.reset();
  Close_Internet();
}

std::u16string CHttp::Post(std::u16string_view host, std::u16string_view object,
                           std::u16string_view referer, std::u16string_view data) {
  const auto transfer = std::make_unique<Transfer>(*this);
  UniqueHttpHandle connection;
  UniqueHttpHandle handle;
  const HttpClient::Request request{"POST", ToAnsi(object), kHttpVersion, ToAnsi(referer),
                                    kPostFlags};
  if (!SendRequest(host, kPostPort, request, ToAnsi(data), connection, handle)) return {};

  transfer->m_ContentLength = Get_ContentLength(handle.get());
  Bytes body;
  ReadBody(handle, body);
  return FromAnsi(View(body));
}

float CHttp::Get_Progress() const {
  if (!m_Transfer || m_Transfer->m_ContentLength <= 0) return 0;
  return static_cast<float>(m_Transfer->m_BytesRead) /
         static_cast<float>(m_Transfer->m_ContentLength);
}

bool CHttp::IsDownloading() const { return m_Transfer && m_Transfer->m_Downloading; }

bool CHttp::Open_Internet() {
  HttpClient& client = m_Platform.http;
  m_Transfer->m_Session = Own(client.OpenSession(ToAnsi(m_UserAgent), ToAnsi(m_Proxy)));
  const HttpClient::Handle session = m_Transfer->m_Session.get();
  if (!session) return false;
  client.SetTimeout(session, HttpClient::Timeout::kConnect, m_ConnectTimeout);
  client.SetTimeout(session, HttpClient::Timeout::kReceive, m_ReceiveTimeout);
  client.SetTimeout(session, HttpClient::Timeout::kSend, m_SendTimeout);
  m_Transfer->m_Downloading = true;
  return true;
}

void CHttp::Close_Internet() {
  m_Transfer->m_Session.reset();
  m_Transfer->m_Downloading = false;
}

std::int32_t CHttp::Get_ContentLength(HttpClient::Handle handle) {
  const auto header = m_Platform.http.QueryContentLength(handle);
  if (!header) return 0;
  const std::u16string text = FromAnsi(*header);
  const auto length = ParseInt32(Trim(text));
  if (!length) {
    throw TransferError("The server's Content-Length is not a 32-bit number: " +
                        m_Platform.code_pages.Encode(CodePage::kUtf8, text));
  }
  return *length;
}

std::u16string CHttp::Get_EffectiveURL(HttpClient::Handle handle) {
  return FromAnsi(m_Platform.http.QueryUrl(handle).value_or(""));
}

std::u16string CHttp::Get_LastResponse() {
  const auto response = m_Platform.http.QueryLastResponse();
  if (!response) return {};
  return Concat({ToDecimal(response->error), u":", FromAnsi(response->text)});
}

// Opens the session, then `connection` and `handle`, as far as it gets.
bool CHttp::SendRequest(std::u16string_view host, std::uint16_t port,
                        const HttpClient::Request& request, std::string_view body,
                        UniqueHttpHandle& connection, UniqueHttpHandle& handle) {
  HttpClient& client = m_Platform.http;
  if (!Open_Internet()) return false;
  connection = Own(client.Connect(m_Transfer->m_Session.get(), ToAnsi(host), port));
  if (!connection) return false;
  handle = Own(client.OpenRequest(connection.get(), request));
  return handle && client.Send(handle.get(), body);
}

// `body` holds the bytes received so far at every point, also after an exception.
void CHttp::ReadBody(const UniqueHttpHandle& handle, Bytes& body) {
  Transfer& transfer = *m_Transfer;
  const bool length_known = transfer.m_ContentLength > 0;
  const std::size_t length = length_known ? static_cast<std::size_t>(transfer.m_ContentLength)
                                          : std::numeric_limits<std::size_t>::max();
  Reserve(body, length_known ? length : kGrowthStep);

  // Cancel can close the handle while the message queue runs.
  for (bool more = true; more && handle;) {
    if (!length_known) GrowIfNearlyFull(body);
    const std::size_t offset = transfer.m_BytesRead;
    body.resize(offset + std::min(kChunkSize, length - offset));
    const auto read = m_Platform.http.Read(handle.get(), std::span(body).subspan(offset));
    transfer.m_BytesRead += read.count;
    body.resize(transfer.m_BytesRead);

    m_Platform.messages.Run();
    more = read.succeeded && read.count > 0 && transfer.m_BytesRead != length;
  }
  body.shrink_to_fit();
}

std::u16string CHttp::ConvertBuffer() {
  Bytes converted;
  modNkf32::NkfConvertBytes(m_Platform.nkf, m_Buffer, converted, kToShiftJis);
  return m_Platform.code_pages.Decode(CodePage::kShiftJis, View(converted));
}

UniqueHttpHandle CHttp::Own(HttpClient::Handle handle) const {
  return {handle, {&m_Platform.http}};
}

std::string CHttp::ToAnsi(std::u16string_view text) const {
  return m_Platform.code_pages.Encode(CodePage::kAnsi, text);
}

std::u16string CHttp::FromAnsi(std::string_view bytes) const {
  return m_Platform.code_pages.Decode(CodePage::kAnsi, bytes);
}

}  // namespace tidewire
