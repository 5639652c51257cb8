#include "guide/dates.h"

#include <algorithm>

#include "text/strings.h"

namespace tidewire {
namespace {

namespace chrono = std::chrono;

// In a form, "0" stands for any digit.
constexpr std::u16string_view kDateForm = u"0000/00/00";
constexpr std::u16string_view kTimeForm = u" 00:00:00";

bool HasForm(std::u16string_view text, std::u16string_view form) {
  return std::ranges::equal(text, form, [](char16_t c, char16_t wanted) {
    return wanted == u'0' ? c >= u'0' && c <= u'9' : c == wanted;
  });
}

int NumberAt(std::u16string_view text, std::size_t pos, std::size_t digits) {
  return ParseInt32(text.substr(pos, digits)).value();
}

}  // namespace

std::u16string FormatDate(chrono::local_days date, std::u16string_view separator) {
  const chrono::year_month_day parts(date);
  return Concat({ToDecimal(static_cast<std::size_t>(int{parts.year()}), 4), separator,
                 ToDecimal(unsigned{parts.month()}, 2), separator,
                 ToDecimal(unsigned{parts.day()}, 2)});
}

std::optional<chrono::local_days> ParseDate(std::u16string_view text) {
  if (!HasForm(text, kDateForm)) return std::nullopt;
  const auto date =
      chrono::year(NumberAt(text, 0, 4)) / NumberAt(text, 5, 2) / NumberAt(text, 8, 2);
  if (!date.ok()) return std::nullopt;
  return chrono::local_days(date);
}

std::u16string JoinDateAndTime(std::u16string_view date, std::u16string_view time) {
  return Concat({date, u" ", time, u":00"});
}

std::optional<chrono::local_seconds> ParseDateAndTime(std::u16string_view text) {
  using namespace std::chrono_literals;
  const auto date = ParseDate(text.substr(0, kDateForm.size()));
  if (!date) return std::nullopt;
  const std::u16string_view time = text.substr(kDateForm.size());
  if (!HasForm(time, kTimeForm)) return std::nullopt;

  const chrono::hours hour(NumberAt(time, 1, 2));
  const chrono::minutes minute(NumberAt(time, 4, 2));
  const chrono::seconds second(NumberAt(time, 7, 2));
  if (hour >= 24h || minute >= 60min || second >= 60s) return std::nullopt;
  return *date + hour + minute + second;
}

}  // namespace tidewire
