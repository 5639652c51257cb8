// Takes a URL apart, for the requests that connect to a host themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tidewire {

struct UrlParts {
  std::u16string scheme;  // in lower case
  std::u16string host;
  std::int32_t port;        // the scheme's default where the URL has none
  std::u16string path;      // with the query
  std::u16string fragment;  // with its "#"
  bool secure;
};

// For a text that is no URL, every part is that whole text.
UrlParts SplitUrl(std::u16string_view url);

}  // namespace tidewire
