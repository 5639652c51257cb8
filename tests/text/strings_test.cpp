/*
 * Pins down edge cases of Split and ParseInt32, where empty input and the ends of the range
 * matter.
 */
#include "text/strings.h"

#include <gtest/gtest.h>

namespace tidewire {
namespace {

TEST(Strings, SplitKeepsEmptyPiecesButFindsNoneInTheEmptyText) {
  // Four separators make five pieces, the outer two empty.
  EXPECT_EQ(Split(u";a;;b;", u';'), (StringList{u"", u"a", u"", u"b", u""}));
  EXPECT_EQ(Split(u"", u';'), StringList{});
}

TEST(Strings, ParseInt32TakesExactlyThe32BitRange) {
  EXPECT_EQ(ParseInt32(u"2147483647"), 2147483647);
  EXPECT_EQ(ParseInt32(u"-2147483648"), -2147483648);
  // Leading zeros do not count as overflow.
  EXPECT_EQ(ParseInt32(u"+000000000000000000000012"), 12);
  for (const auto* text :
       {u"2147483648", u"-2147483649", u"99999999999999999999", u"", u"-", u"1x"}) {
    EXPECT_EQ(ParseInt32(text), std::nullopt);
  }
}

}  // namespace
}  // namespace tidewire
