// Local dates and times, in the forms that URLs and programme records hold them.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tidewire {

// Four digits of year, then two of month and two of day, with `separator` between them.
std::u16string FormatDate(std::chrono::local_days date, std::u16string_view separator);

// Reads "2005/04/01". A day that does not exist is nothing.
std::optional<std::chrono::local_days> ParseDate(std::u16string_view text);

// "2005/04/01" and "21:30" give "2005/04/01 21:30:00". Neither is checked.
std::u16string JoinDateAndTime(std::u16string_view date, std::u16string_view time);

// Reads what JoinDateAndTime wrote. A time such as 25:00 is nothing.
std::optional<std::chrono::local_seconds> ParseDateAndTime(std::u16string_view text);

}  // namespace tidewire
