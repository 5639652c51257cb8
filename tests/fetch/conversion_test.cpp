/*
 * Checks the helpers between downloaded bytes and text: the call into the nkf library, the cut at
 * the first NUL and the guess whether bytes are UTF-8. Literal byte strings go in through ToBytes.
 * FakeNkfLibrary takes the library's place, records the option it is given and can be told to be
 * absent.
 */
#include <gtest/gtest.h>

#include "fetch/mod_nkf32.h"
#include "fetch/mod_utf8_encode.h"
#include "support/fake_platform.h"

namespace tidewire::test {
namespace {

using namespace std::string_view_literals;

Bytes ToBytes(std::string_view bytes) { return {bytes.begin(), bytes.end()}; }

TEST(NkfConvertBytes, TerminatesTheSourceOnceAndSizesTheOutputByTheOption) {
  const struct {
    std::string_view source;
    std::string option;
    // With its terminator "abc" makes 4 bytes; "abc\0" stays at 4, as a source that ends in NUL
    // gets no second one, and "abc\0de" grows to 7. The rows fit twice that size plus one for "s"
    // and "E" (9, 15), four times plus one for "eJ" (17) and once plus one for "w" (5).
    std::size_t capacity;
  } cases[] = {{"abc", "s", 9},
               {"abc\0"sv, "E", 9},
               {"abc\0de"sv, "s", 15},
               {"abc", "eJ", 17},
               {"abc", "w", 5}};
  for (const auto& c : cases) {
    FakeNkfLibrary library;
    Bytes source = ToBytes(c.source);
    Bytes output;
    EXPECT_EQ(modNkf32::NkfConvertBytes(library, source, output, c.option), 3U);
    EXPECT_EQ(View(output), "abc");
    EXPECT_EQ(output.capacity(), c.capacity) << c.option;
    EXPECT_EQ(source.back(), '\0');
    EXPECT_EQ(library.option, c.option);
  }
}

TEST(NkfConvertBytes, NeedsNoLibraryForAnEmptySource) {
  FakeNkfLibrary library;
  library.missing = true;
  Bytes source;
  Bytes output = ToBytes("kept");
  EXPECT_EQ(modNkf32::NkfConvertBytes(library, source, output, "s"), 0U);
  EXPECT_EQ(View(output), "kept");
  EXPECT_EQ(modNkf32::TruncateAtNul(output), 4U);
}

TEST(IsUtf8Bytes, WantsTwoWholeSequencesAndNoBrokenOneWithinTheLimit) {
  const struct {
    std::string_view bytes;
    // Each kana takes three bytes, so a limit of 6 takes in both, while 5 leaves one whole
    // sequence, which is too few. The stray \x80 likewise counts only when the limit reaches it.
    // The last row shows that FE and FF spoil nothing and that six-byte and overlong forms count
    // as sequences.
    std::int32_t limit;
    bool result;
  } cases[] = {
      {"AéBé", 10240, true},
      {"Aé", 10240, false},
      {"ああ", 6, true},
      {"ああ", 5, false},
      {"ああ", 0, false},
      {"ああ", -1, false},
      {"ああ\x80", 10240, false},
      {"ああ\x80", 6, true},
      {"ああ\xE3x", 10240, true},  // cut off, and so not examined
      {"ああ\xE3xx", 10240, false},
      {"\xFE\xFF\xFC\x80\x80\x80\x80\x80\xC0\x80", 10240, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(modUtf8Encode::IsUtf8Bytes(ToBytes(c.bytes), c.limit), c.result)
        << testing::PrintToString(c.bytes) << " " << c.limit;
  }
}

}  // namespace
}  // namespace tidewire::test
