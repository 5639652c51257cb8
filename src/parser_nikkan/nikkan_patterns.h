// The patterns that run over the whole of a day's page. The benchmark measures RegExp with them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tidewire::nikkan {

// Removed in this order. All other patterns are written against what is left.
constexpr auto kCleanUpPatterns = std::to_array<std::u16string_view>({
    uR"([\n\r\t])",
    u"(<IMG SRC=[^>]+>|<BR>)",
    u"( VALIGN =TOP)",
});

// <TT>21:00　title<A HREF ='/tv.php?…'></A><A HREF ='/iepg.php?site=007&station=0031&sdate=…'>
constexpr std::u16string_view kProgramPattern =
    uR"(<TT>([0-9]{2}:[0-9]{2})　([^<]*)(<A HREF ='/(tv\.php\?[^']+)'></A>){0,1})"
    uR"(<A HREF ='/(iepg\.php\?site=[0-9]{3}&station=([0-9A-Z]{4,}))"
    uR"(&sdate=([0-9]{4})([0-9]{2})([0-9]{2})[^']+)'>)";
enum ProgramGroup : std::size_t { kTime, kTitle, kDetail = 3, kIepg, kYear = 6, kMonth, kDay };

}  // namespace tidewire::nikkan
