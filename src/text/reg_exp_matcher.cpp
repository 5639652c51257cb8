#include "text/reg_exp_matcher.h"

#include <algorithm>

#include "text/strings.h"

namespace tidewire::reg_exp {

void ChoiceLog::Reset(std::size_t choice_count) {
  m_ChoiceCount = choice_count;
  m_FirstBlock = 0;
  m_Words.clear();
}

bool ChoiceLog::Add(std::size_t choice, std::size_t pos) {
  const std::size_t offset = Offset(pos);
  if (offset >= m_Words.size()) m_Words.resize(offset + m_ChoiceCount);
  std::uint64_t& block = m_Words[offset + choice];
  const bool is_new = (block & BitOf(pos)) == 0;
  block |= BitOf(pos);
  return is_new;
}

void ChoiceLog::ForgetAt(std::size_t pos) {
  const std::size_t end = std::min(Offset(pos) + m_ChoiceCount, m_Words.size());
  for (std::size_t word = Offset(pos); word < end; ++word) m_Words[word] &= ~BitOf(pos);
}

void ChoiceLog::MoveOnTo(std::size_t pos) {
  if (Offset(pos) < m_Words.size()) return;
  m_Words.clear();
  m_FirstBlock = pos / kBlockSize;
}

void Matcher::Start(const Program& program, std::u16string_view text) {
  m_Program = &program;
  m_Text = text;
  m_From = 0;
  m_Slots.resize(2 * (program.group_count + 1));
  m_Tried.Reset(program.choice_count);
}

bool Matcher::FindNext() {
  if (m_Text.empty()) return false;
  std::ranges::fill(m_Slots, kNotFound);  // a failed attempt leaves them so
  m_Pending.clear();
  for (std::size_t begin = NextCandidate(m_From); begin <= m_Text.size();
       begin = NextCandidate(begin + 1)) {
    m_Tried.MoveOnTo(begin);
    if (!MatchAt(begin)) continue;
    // The choices that led to this match did not fail, and the next one may start at its end.
    m_Tried.ForgetAt(MatchEnd());
    m_From = std::max(MatchEnd(), begin + 1);
    return true;
  }
  return false;
}

std::u16string_view Matcher::Group(std::size_t group) const {
  const std::size_t begin = m_Slots[2 * group];
  if (begin == kNotFound) return {};
  return m_Text.substr(begin, m_Slots[2 * group + 1] - begin);
}

// The shift-or search: bit k of `misfits` is clear while the last k + 1 characters could be the
// start of a match.
std::size_t Matcher::NextCandidate(std::size_t from) const {
  const std::size_t length = m_Program->prefix_length;
  if (length == 0) return from;
  const std::uint32_t whole_prefix = 1U << (length - 1);
  std::uint32_t misfits = ~0U;
  for (std::size_t pos = from; pos < m_Text.size(); ++pos) {
    misfits = misfits << 1 | m_Program->prefix_misfits[LowByte(m_Text[pos])];
    if ((misfits & whole_prefix) == 0) return pos + 1 - length;
  }
  return kNotFound;
}

bool Matcher::MatchAt(std::size_t begin) {
  const Instruction* at = m_Program->code.data();
  std::size_t pos = begin;
  for (;;) {
    for (; at->op == Op::kOne && pos < m_Text.size() && at->set.Contains(m_Text[pos]); ++pos) ++at;

    bool fits = true;
    std::ptrdiff_t step = 1;
    switch (at->op) {
      case Op::kOne:
        fits = false;
        break;
      case Op::kRun:
        fits = m_Tried.Add(at->index, pos);
        if (fits) {
          const std::size_t end = TakeRun(*at, pos);
          if (end > pos) m_Pending.push_back({at, end, pos});
          pos = end;
        }
        break;
      case Op::kFork:
        if (!NextMayFit(*at, pos)) {
          step = at->offset;
        } else {
          fits = m_Tried.Add(at->index, pos);
          if (fits) m_Pending.push_back({at, pos, 0});
        }
        break;
      case Op::kJump:
        step = at->offset;
        break;
      case Op::kSave:
        m_Pending.push_back({at, m_Slots[at->index], 0});
        m_Slots[at->index] = pos;
        break;
      case Op::kAtStart:
        fits = pos == 0;
        break;
      case Op::kAtEnd:
        fits = pos == m_Text.size();
        break;
      case Op::kMatch:
        m_Slots[0] = begin;
        m_Slots[1] = pos;
        return true;
    }

    if (fits) {
      at += step;
    } else if (!Backtrack(at, pos)) {
      return false;
    }
  }
}

// Goes back to the latest choice that has another way left. Returns false if none has.
bool Matcher::Backtrack(const Instruction*& at, std::size_t& pos) {
  for (; !m_Pending.empty(); m_Pending.pop_back()) {
    Pending& pending = m_Pending.back();
    if (pending.at->op == Op::kSave) {
      m_Slots[pending.at->index] = pending.pos;
    } else if (pending.at->op == Op::kFork) {
      at = pending.at + pending.at->offset;
      pos = pending.pos;
      m_Pending.pop_back();
      return true;
    } else {
      while (pending.pos > pending.begin) {
        if (!NextMayFit(*pending.at, --pending.pos)) continue;
        at = pending.at + 1;
        pos = pending.pos;
        return true;
      }
    }
  }
  return false;
}

// Logs the run at each position it reaches, and returns the last. It stops short of a position
// where it has been before, as everything from there on has failed already.
std::size_t Matcher::TakeRun(const Instruction& run, std::size_t pos) {
  while (pos < m_Text.size() && run.set.Contains(m_Text[pos]) && m_Tried.Add(run.index, pos + 1)) {
    ++pos;
  }
  return pos;
}

bool Matcher::NextMayFit(const Instruction& choice, std::size_t pos) const {
  return pos == m_Text.size() || choice.next[LowByte(m_Text[pos])];
}

}  // namespace tidewire::reg_exp
