#include "fetch/url_parts.h"

#include <algorithm>
#include <array>

#include "text/reg_exp.h"
#include "text/strings.h"

namespace tidewire {
namespace {

constexpr std::u16string_view kUrlPattern =
    u"^([a-z]+):/{2,}([^/:]+)(:[0-9]+){0,1}(/?[^#]*)(#?.*)$";

struct Scheme {
  std::u16string_view name;
  std::int32_t default_port;
  bool secure;
};

// The first row also serves every scheme that has none.
constexpr auto kSchemes = std::to_array<Scheme>({
    {u"http", 80, false},
    {u"https", 443, true},
    {u"shttp", 443, true},
    {u"ftp", 21, false},
});

const Scheme& FindScheme(std::u16string_view name) {
  const auto* const scheme = std::ranges::find(kSchemes, name, &Scheme::name);
  return scheme == kSchemes.end() ? kSchemes.front() : *scheme;
}

}  // namespace

UrlParts SplitUrl(std::u16string_view url) {
  RegExp reg;
  reg.IgnoreCase(true);
  reg.Pattern(kUrlPattern);

  const std::u16string name = ToLower(reg.Replace(url, u"$1"));
  const Scheme& scheme = FindScheme(name);
  const std::int32_t port = ParseInt32(reg.Replace(url, u"$3").erase(0, 1)).value_or(0);
  return {.scheme = name,
          .host = reg.Replace(url, u"$2"),
          .port = port == 0 ? scheme.default_port : port,
          .path = reg.Replace(url, u"$4"),
          .fragment = reg.Replace(url, u"$5"),
          .secure = scheme.secure};
}

}  // namespace tidewire
