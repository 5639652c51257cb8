// Runs a compiled pattern over a text: a backtracking matcher that never makes the same choice at
// the same position twice.
//
// What can follow a choice depends only on the position, so one that has been tried and did not
// lead to a match will not the next time either, whichever start it is reached from. Remembering
// that takes one bit for each choice and position, and makes finding all matches linear in the
// text. A bit-parallel scan first skips the places where no match can begin.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/reg_exp_program.h"

namespace tidewire::reg_exp {

// The positions at which each choice has been made. Only the stretch of text that attempts are
// still reaching into is kept, which on a sound page is a few words.
class ChoiceLog {
 public:
  void Reset(std::size_t choice_count);

  // Notes the choice, and returns whether it is new.
  bool Add(std::size_t choice, std::size_t pos);

  void ForgetAt(std::size_t pos);

  // Promises that nothing before `pos` will be asked for again.
  void MoveOnTo(std::size_t pos);

 private:
  static constexpr std::size_t kBlockSize = 64;

  static std::uint64_t BitOf(std::size_t pos) { return std::uint64_t{1} << pos % kBlockSize; }
  std::size_t Offset(std::size_t pos) const {
    return (pos / kBlockSize - m_FirstBlock) * m_ChoiceCount;
  }

  std::size_t m_ChoiceCount = 0;
  std::size_t m_FirstBlock = 0;
  std::vector<std::uint64_t> m_Words;  // for each block of positions, one word a choice
};

// Reusable, so that searching many short texts allocates nothing.
class Matcher {
 public:
  // Both arguments must outlive the search.
  void Start(const Program& program, std::u16string_view text);

  // Finds the first match after the one found last.
  bool FindNext();

  std::size_t MatchBegin() const { return m_Slots[0]; }
  std::size_t MatchEnd() const { return m_Slots[1]; }
  std::u16string_view Group(std::size_t group) const;

 private:
  // A kFork, kRun or kSave that has been passed and has to be come back to on failure.
  struct Pending {
    const Instruction* at;
    std::size_t pos;    // kFork: where it was; kRun: where it ends now; kSave: the slot's old value
    std::size_t begin;  // kRun: where it began
  };

  std::size_t NextCandidate(std::size_t from) const;
  bool MatchAt(std::size_t begin);
  bool Backtrack(const Instruction*& at, std::size_t& pos);
  std::size_t TakeRun(const Instruction& run, std::size_t pos);
  bool NextMayFit(const Instruction& choice, std::size_t pos) const;

  const Program* m_Program = nullptr;
  std::u16string_view m_Text;
  std::size_t m_From = 0;
  std::vector<std::size_t> m_Slots;
  std::vector<Pending> m_Pending;
  ChoiceLog m_Tried;
};

}  // namespace tidewire::reg_exp
