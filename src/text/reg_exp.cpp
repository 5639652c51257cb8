#include "text/reg_exp.h"

#include <algorithm>

namespace tidewire {
namespace {

constexpr std::size_t kLastReferableGroup = 6;

void AppendReplacement(std::u16string& result, std::u16string_view replacement,
                       const reg_exp::Matcher& matcher, std::size_t group_count) {
  const std::size_t last_group = std::min(group_count, kLastReferableGroup);
  while (!replacement.empty()) {
    const bool may_refer = replacement.size() >= 2 && replacement[0] == u'$';
    const std::size_t group = may_refer ? std::size_t{replacement[1]} - u'0' : 0;
    if (group >= 1 && group <= last_group) {
      result += matcher.Group(group);
      replacement.remove_prefix(2);
    } else {
      result += replacement[0];
      replacement.remove_prefix(1);
    }
  }
}

}  // namespace

void RegExp::IgnoreCase(bool ignore_case) {
  m_IgnoreCase = ignore_case;
  if (!m_Compiled.empty()) Pattern(m_Compiled[m_Current].pattern);
}

void RegExp::Pattern(std::u16string_view pattern) {
  const auto known = std::ranges::find_if(m_Compiled, [&](const Compiled& compiled) {
    return compiled.ignore_case == m_IgnoreCase && compiled.pattern == pattern;
  });
  const auto index = static_cast<std::size_t>(known - m_Compiled.begin());
  if (known == m_Compiled.end()) {
    m_Compiled.push_back(
        {std::u16string(pattern), m_IgnoreCase, reg_exp::Compile(pattern, m_IgnoreCase)});
  }
  m_Current = index;
}

bool RegExp::Test(std::u16string_view text) {
  m_Matcher.Start(CurrentProgram(), text);
  return m_Matcher.FindNext();
}

MatchCollection RegExp::Execute(std::u16string_view text) {
  const reg_exp::Program& program = CurrentProgram();
  MatchCollection matches;
  matches.m_TextsPerMatch = program.group_count + 1;
  m_Matcher.Start(program, text);
  while (m_Matcher.FindNext()) {
    for (std::size_t group = 0; group <= program.group_count; ++group) {
      matches.m_Texts.push_back(m_Matcher.Group(group));
    }
    if (!m_Global) break;
  }
  return matches;
}

std::u16string RegExp::Replace(std::u16string_view text, std::u16string_view replacement) {
  const reg_exp::Program& program = CurrentProgram();
  std::u16string result;
  result.reserve(text.size());
  std::size_t copied = 0;
  m_Matcher.Start(program, text);
  while (m_Matcher.FindNext()) {
    result += text.substr(copied, m_Matcher.MatchBegin() - copied);
    AppendReplacement(result, replacement, m_Matcher, program.group_count);
    copied = m_Matcher.MatchEnd();
    if (!m_Global) break;
  }
  result += text.substr(copied);
  return result;
}

// The matcher never looks back before the end of its last match, so that part can be overwritten.
void RegExp::Remove(std::u16string& text) {
  std::size_t kept = 0;
  std::size_t passed = 0;
  m_Matcher.Start(CurrentProgram(), text);
  while (m_Matcher.FindNext()) {
    const std::size_t count = m_Matcher.MatchBegin() - passed;
    std::u16string::traits_type::move(text.data() + kept, text.data() + passed, count);
    kept += count;
    passed = m_Matcher.MatchEnd();
    if (!m_Global) break;
  }
  text.erase(kept, passed - kept);
}

const reg_exp::Program& RegExp::CurrentProgram() const {
  if (m_Compiled.empty()) throw RegExpError("RegExp: no pattern has been set");
  return m_Compiled[m_Current].program;
}

}  // namespace tidewire
