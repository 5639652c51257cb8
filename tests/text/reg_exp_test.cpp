/*
 * Checks RegExp against tables of hand-picked cases, and against PCRE2 on random input. For the
 * latter, Generator makes patterns and subjects from a fixed seed, RegExp and Pcre2Peer search the
 * same subject, and the places they find must agree. Patterns that RegExp refuses are passed over
 * there, so only the table of refused syntax guards the refusals.
 */
#include "text/reg_exp.h"

#include <gmock/gmock.h>

#include <random>

#include "support/fake_platform.h"
#include "support/pages.h"
#include "support/pcre2_peer.h"

namespace tidewire::test {
namespace {

RegExp GlobalRegExp(Text pattern, bool ignore_case = true) {
  RegExp reg;
  reg.Global(true);
  reg.IgnoreCase(ignore_case);
  reg.Pattern(pattern);
  return reg;
}

TEST(RegExp, ReplacesMatchesAndFillsInGroups) {
  // References to $0 or to a group that the pattern lacks stay as written. A group that exists but
  // took no part gives nothing, hence [] for the b. On axb, x* matches emptily before a, then x,
  // then emptily before b and at the end: four dashes.
  const struct {
    Text pattern, text, replacement, result;
  } cases[] = {
      {u"([0-9]{1,2})・([0-9]{2})", u"9・30 2005・10 ７・００", u"$1:$2", u"9:30 2005:10 ７・００"},
      {u"(<BR>|<p>)", u"a<br>b<P>", u"", u"ab"},
      {u"((a)|b)", u"ab", u"[$2]", u"[a][]"},
      {u"(a)", u"a", u"$0$2$7$", u"$0$2$7$"},
      {u"^▽+", u"▽▽a▽", u"", u"a▽"},
      {u"a$", u"a\na\n", u"", u"a\na\n"},
      {u"x*", u"", u"-", u""},
      {u"x*", u"axb", u"-", u"-a--b-"},
      {u"[^[ 　]+", u"a[b　c", u"-", u"-[-　-"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GlobalRegExp(c.pattern).Replace(c.text, c.replacement), c.result)
        << ToUtf8(c.pattern);
  }
}

TEST(RegExp, StopsAtTheFirstMatchAndMindsCaseUntilToldOtherwise) {
  RegExp reg;
  reg.Pattern(u"a");
  EXPECT_FALSE(reg.Test(u"A"));
  EXPECT_EQ(reg.Replace(u"Aaa", u"-"), u"A-a");
  EXPECT_EQ(reg.Execute(u"Aaa").Count(), 1U);

  // Both options change after the pattern was set, and must still take hold of it.
  reg.Global(true);
  reg.IgnoreCase(true);
  EXPECT_TRUE(reg.Test(u"A"));
  EXPECT_EQ(reg.Execute(u"Aaa").Count(), 3U);
}

TEST(RegExp, RefusesSyntaxThatItDoesNotHaveAndKeepsItsPattern) {
  RegExp reg = GlobalRegExp(u"kept");
  const std::u16string deep = Repeat(u"(", 10000);
  // Alternatives need a group around them, so a|b is refused. Unrolled, (a{999}){999} would be
  // 998001 letters, and the last pattern opens 10000 groups.
  for (const Text pattern : std::initializer_list<Text>{u"a|b",
                                                        u"(a",
                                                        u"a)",
                                                        u"(?:a)",
                                                        u"a*?",
                                                        u"a++",
                                                        u"*",
                                                        u"^*",
                                                        u"\\d",
                                                        u"\\1",
                                                        u"a\\",
                                                        u"[a",
                                                        u"[]",
                                                        u"[b-a]",
                                                        u"[[:alpha:]]",
                                                        u"a{",
                                                        u"a{,2}",
                                                        u"a{3,2}",
                                                        u"(a*)*",
                                                        u"a{99999999999}",
                                                        u"(a{999}){999}",
                                                        deep}) {
    EXPECT_THAT([&] { reg.Pattern(pattern); },
                testing::ThrowsMessage<RegExpError>(testing::HasSubstr("at offset")))
        << ToUtf8(pattern);
  }
  // One object went through every refusal above, so a failed Pattern() must leave the earlier
  // pattern working.
  EXPECT_TRUE(reg.Test(u"kept"));
}

// A matcher that is quadratic on these does not finish, and one that recurses runs out of stack.
TEST(RegExp, CopesWithFloodsAndLongRuns) {
  // No > ever comes, so each of the 100000 starts could scan to the end of the text before
  // failing.
  EXPECT_FALSE(GlobalRegExp(u"(<IMG SRC=[^>]+>|<BR>)").Test(Repeat(u"<IMG SRC=", 100000)));
  EXPECT_EQ(GlobalRegExp(u"(<IMG SRC=[^>]+>|<BR)").Execute(Repeat(u"<IMG SRC=<BR", 100000)).Count(),
            100000U);
  const std::u16string letters = Repeat(u"a", 1000000);
  EXPECT_EQ(GlobalRegExp(u"([^<]+)").Execute(letters).Item(0).Value().size(), letters.size());
  // With no b to end on, the run can be split between a+ and aa in exponentially many ways, which
  // a plain backtracking matcher would try.
  EXPECT_FALSE(GlobalRegExp(u"(a+|aa)+a*b").Test(letters));
}

class Generator {
 public:
  std::u16string Pattern(int depth) {
    std::u16string pattern;
    for (std::size_t atoms = Below(4); atoms > 0; --atoms) {
      if (depth > 0 && Below(3) == 0) {
        // Depth falls by one per group, so Pattern(2) nests two deep at most. The | appears only
        // here because RegExp refuses it outside a group.
        pattern += u"(" + Pattern(depth - 1);
        while (Below(2) == 0) pattern += u"|" + Pattern(depth - 1);
        pattern += u")";
      } else {
        // 乢 (U+4E62) has the low byte of "b", which the matcher's filters go by.
        pattern += OneOf({u"a", u"b", u"B", u"乢", u".", u"[ab]", u"[^a]", u"[^乢b]", u"[A-乢]",
                          u"\\n", u"^", u"$"});
      }
      if (Below(2) == 0) pattern += OneOf({u"*", u"+", u"?", u"{2}", u"{0,2}", u"{2,}", u"{1,3}"});
    }
    return pattern;
  }

  std::u16string Subject() {
    std::u16string text;
    for (std::size_t n = Below(4) == 0 ? Below(200) : Below(12); n > 0; --n) {
      text += OneOf({u"a", u"a", u"a", u"b", u"b", u"A", u"B", u"乢", u"\n"});
    }
    return text;
  }

 private:
  std::size_t Below(std::size_t limit) { return m_Random() % limit; }
  Text OneOf(std::initializer_list<Text> texts) { return texts.begin()[Below(texts.size())]; }

  std::mt19937 m_Random{1};
};

TEST(RegExp, FindsTheSameMatchesAndGroupsAsPcre2) {
  Generator generator;
  int compared = 0;
  for (int round = 0; round < 10000; ++round) {
    const std::u16string pattern = generator.Pattern(2);
    const bool ignore_case = round % 2 == 0;
    RegExp reg;
    try {
      reg = GlobalRegExp(pattern, ignore_case);
    } catch (const RegExpError&) {
      continue;
    }
    const Pcre2Peer peer(pattern, ignore_case);
    // Whatever RegExp accepts must be valid for PCRE2 too.
    ASSERT_TRUE(peer.Compiled()) << ToUtf8(pattern);
    for (int i = 0; i < 4; ++i) {
      const std::u16string text = generator.Subject();
      const auto expected = peer.FindAll(text);
      if (!expected) continue;
      ASSERT_EQ(PlacesOf(reg.Execute(text), text), *expected)
          << ToUtf8(pattern) << " on " << ToUtf8(text);
      // Remove() edits its argument, so it gets a copy and leaves `text` for Replace().
      std::u16string rest = text;
      reg.Remove(rest);
      ASSERT_EQ(rest, reg.Replace(text, u""));
      ++compared;
    }
  }
  // Four subjects for each of 10000 patterns allow 40000 comparisons. The floor fails the test if
  // too many are skipped.
  EXPECT_GT(compared, 20000);
}

}  // namespace
}  // namespace tidewire::test
