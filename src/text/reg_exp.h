// A small regular-expression matcher that is safe to run on any page.
//
// Syntax; anything else is a RegExpError:
//   literal text, "." (any character but a line feed), "^" and "$" (the ends of the whole text)
//   the escapes \[ \] \. \? \( \) \n \r \t
//   bracket expressions, with ranges and negation
//   the greedy quantifiers * + ? {n} {n,} {n,m}; what repeats without limit must not match nothing
//   capturing groups, and "|" inside them
//
// Matches and groups are those that Perl would find. A character is one UTF-16 unit, and IgnoreCase
// folds A to Z only. An empty text has no match; after an empty match the search moves on by one.
//
// For a given pattern every operation takes time linear in the text, and nothing recurses
// on the text. Each pattern is compiled once and kept for the life of the object.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/reg_exp_compiler.h"
#include "text/reg_exp_matcher.h"

namespace tidewire {

// The texts of a match's groups: item 0 is the first group. One that took no part is empty.
class SubMatchList {
 public:
  explicit SubMatchList(std::span<const std::u16string_view> groups) : m_Groups(groups) {}

  std::size_t Count() const { return m_Groups.size(); }
  std::u16string_view Item(std::size_t index) const { return m_Groups[index]; }

 private:
  std::span<const std::u16string_view> m_Groups;
};

// One match, valid as long as the collection it came from.
class Match {
 public:
  explicit Match(std::span<const std::u16string_view> texts) : m_Texts(texts) {}

  std::u16string_view Value() const { return m_Texts.front(); }
  SubMatchList SubMatches() const { return SubMatchList(m_Texts.subspan(1)); }

 private:
  std::span<const std::u16string_view> m_Texts;
};

// The matches in a text, left to right. It points into that text, which must outlive it, and is
// not affected by what the RegExp does afterwards.
class MatchCollection {
 public:
  struct Iterator {
    const MatchCollection* matches;
    std::size_t index;

    Match operator*() const { return matches->Item(index); }
    void operator++() { ++index; }
    bool operator==(const Iterator&) const = default;
  };

  std::size_t Count() const { return m_Texts.size() / m_TextsPerMatch; }
  Match Item(std::size_t index) const {
    return Match(std::span(m_Texts).subspan(index * m_TextsPerMatch, m_TextsPerMatch));
  }

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, Count()}; }

 private:
  friend class RegExp;

  std::size_t m_TextsPerMatch = 1;
  std::vector<std::u16string_view> m_Texts;  // each match, followed by its groups
};

class RegExp {
 public:
  // Whether Execute, Replace and Remove go on after the first match. Off at first.
  void Global(bool global) { m_Global = global; }

  // Off at first.
  void IgnoreCase(bool ignore_case);

  // Throws RegExpError for a bad pattern, and keeps the former one.
  void Pattern(std::u16string_view pattern);

  bool Test(std::u16string_view text);
  MatchCollection Execute(std::u16string_view text);

  // In `replacement`, "$1" to "$6" stand for the text of that group, if the pattern has it.
  std::u16string Replace(std::u16string_view text, std::u16string_view replacement);

  // Replace with the empty text, in place: cleaning a page up needs no second copy of it.
  void Remove(std::u16string& text);

 private:
  struct Compiled {
    std::u16string pattern;
    bool ignore_case;
    reg_exp::Program program;
  };

  const reg_exp::Program& CurrentProgram() const;

  bool m_Global = false;
  bool m_IgnoreCase = false;
  std::vector<Compiled> m_Compiled;  // a plug-in has about a dozen patterns
  std::size_t m_Current = 0;
  reg_exp::Matcher m_Matcher;
};

}  // namespace tidewire
