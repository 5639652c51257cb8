/*
 * Checks that ToShiftJis works out the encoding of its input by itself and converts it as iconv
 * does. A text is first brought from UTF-8 into each encoding, then passed through Convert and
 * compared with iconv's own Shift_JIS. The samples run from single words, which give little to
 * judge by, to the whole JIS table and to pages with one byte too many.
 */
#include "nkf32/to_shift_jis.h"

#include <gmock/gmock.h>

#include "support/fake_platform.h"

namespace tidewire::test {
namespace {

// The third is ISO-2022-JP with half-width katakana.
constexpr const char* kEncodings[] = {"SHIFT_JIS", "EUC-JP", "ISO-2022-JP-3", "UTF-8"};

std::string Convert(std::string_view input) {
  IconvCodePages code_pages;
  return nkf32::ToShiftJis(input, code_pages);
}

TEST(ToShiftJis, TellsTheEncodingsApartEvenInShortTexts) {
  for (const char* text : {"plain", "番組表", "東京", "あ", "ニュース", "<b>ﾃﾚﾋﾞ</b>", "ﾆｭｰｽ",
                           "今日のｽﾎﾟｰﾂ", "9時〜10時 ±1℃ −2 ‖", "薔薇の饗宴"}) {
    for (const char* encoding : kEncodings) {
      EXPECT_EQ(Convert(Iconv("UTF-8", encoding, text)), Iconv("UTF-8", "SHIFT_JIS", text))
          << text << " in " << encoding;
    }
  }
}

TEST(ToShiftJis, ConvertsEveryJisCharacterAsIconvDoes) {
  std::string table;
  for (int row = 0xA1; row <= 0xFE; ++row) {
    for (int cell = 0xA1; cell <= 0xFE; ++cell) {
      const std::string character{static_cast<char>(row), static_cast<char>(cell)};
      if (!Iconv("EUC-JP", "UTF-8", character).empty()) table += character;
    }
  }
  // Of the 94 * 94 positions 6879 hold a character, at two bytes each. Without this check an empty
  // or partial table would make the comparisons below pass for nothing.
  ASSERT_EQ(table.size(), 2 * 6879U);
  const std::string expected = Iconv("EUC-JP", "SHIFT_JIS", table);
  for (const char* encoding : {"SHIFT_JIS", "EUC-JP", "ISO-2022-JP", "UTF-8"}) {
    EXPECT_TRUE(Convert(Iconv("EUC-JP", encoding, table)) == expected) << encoding;
  }
}

TEST(ToShiftJis, KeepsWindowsOwnCharactersAndDropsAByteOrderMark) {
  // ① and 髙 exist in CP932 but not in plain Shift_JIS, so the expected bytes have to come from
  // CP932.
  const std::string expected = Iconv("UTF-8", "CP932", "第①回～髙橋さん");
  EXPECT_EQ(Convert(expected), expected);
  EXPECT_EQ(Convert("\uFEFF第①回～髙橋さん"), expected);
}

TEST(ToShiftJis, AStrayByteSpoilsNothingBeyondItsOwnText) {
  const char* const sound = "</p>\n<p>今夜のニュースと天気をお伝えします。</p>";
  for (const char* encoding : kEncodings) {
    const std::string before = Iconv("UTF-8", encoding, "<p>港町");
    for (std::size_t pos = 0; pos <= before.size(); ++pos) {
      for (const char stray : {'\x80', '\x8E', '\xA4', '\xE3', '\xFF', '\x1B'}) {
        // The stray byte visits each position, also between the bytes of a character or of an
        // escape sequence. The insertion works on a copy, which keeps the text before it intact
        // for the next position.
        const std::string page =
            std::string(before).insert(pos, 1, stray) + Iconv("UTF-8", encoding, sound);
        // Leaves out the four bytes of "</p>", which the damage may still reach; from the line
        // feed on the text must be right.
        EXPECT_THAT(Convert(page), testing::EndsWith(Iconv("UTF-8", "SHIFT_JIS", sound).substr(4)))
            << encoding << " at " << pos;
      }
    }
  }
}

}  // namespace
}  // namespace tidewire::test
