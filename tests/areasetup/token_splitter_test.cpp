#include "areasetup/token_splitter.h"

#include <gtest/gtest.h>

namespace tidewire {
namespace {

TEST(TokenSplitter, CutsWithinItsCapacityLimitAndBuffer) {
  const struct {
    const char* text;
    const char* separators;
    std::vector<std::string> pieces;
    std::int32_t capacity = 50, limit = 0, buffer = 1000;
  } cases[] = {
      {nullptr, ",", {}},
      {"", ",", {}},
      {",a,,b,", ",", {"", "a", "", "b", ""}},
      {"a,b", "", {"a,b"}},
      {"a,b\n", ",\n", {"a", "b"}},
      {"\n", ",\n", {""}},
      {"a\n\n", ",\n", {"a", ""}},
      {"a\n", ",", {"a\n"}},
      {"a,b,c\n", ",\n", {"a", "b,c"}, 2},
      {"a,b,c", ",", {"a", "b,c"}, 50, 2},
      {"a,b,c", ",", {"a,b,c"}, 50, -1},
      {"a,bcd", ",", {"a", "bc"}, 50, 0, 5},
      {"a,b", ",", {""}, 50, 0, 1},
  };
  TokenSplitter splitter;
  for (const auto& c : cases) {
    ASSERT_EQ(splitter.Init(c.capacity, c.buffer), 1);
    splitter.Split("an,earlier,split", ",", 0);
    EXPECT_EQ(splitter.Split(c.text, c.separators, c.limit), std::ssize(c.pieces));
    std::vector<std::string> pieces;
    for (std::uint32_t i = 0; splitter.GetAt(i); ++i) pieces.emplace_back(splitter.GetAt(i));
    EXPECT_EQ(pieces, c.pieces);
  }

  EXPECT_EQ(splitter.GetAt(UINT32_MAX), nullptr);
  splitter.Free();
  splitter.Free();
  EXPECT_EQ(splitter.GetCount(), 0);
  EXPECT_EQ(splitter.GetAt(0), nullptr);
}

}  // namespace
}  // namespace tidewire
