// A compiled pattern: what RegExp's compiler writes and its matcher runs.
#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tidewire::reg_exp {

// A set of characters known by their low byte alone. It is quick to ask and errs only towards yes,
// which is all that ruling a path out needs.
using Filter = std::bitset<256>;

inline std::size_t LowByte(char16_t c) { return c & 0xFFU; }

// An exact set of characters.
struct CharSet {
  struct Range {
    char16_t first;
    char16_t last;
  };

  bool Contains(char16_t c) const {
    if (c < ascii.size()) return ascii[c];
    return negated != std::ranges::any_of(beyond_ascii, [c](const Range& range) {
             return c >= range.first && c <= range.last;
           });
  }

  std::array<bool, 128> ascii{};
  std::vector<Range> beyond_ascii;
  bool negated = false;  // applies to beyond_ascii; the table is final
};

enum class Op : std::uint8_t {
  kOne,      // take one character of `set`
  kRun,      // take as many characters of `set` as there are, and give them back on failure
  kFork,     // go on with the next instruction, and on failure with the one at `offset`
  kJump,     // go on with the instruction at `offset`
  kSave,     // note the position in capture slot `index`
  kAtStart,  // fail unless at the start of the text
  kAtEnd,    // fail unless at its end
  kMatch,
};

struct Instruction {
  Op op{};
  std::ptrdiff_t offset = 0;  // counted from this instruction, so that code can be copied
  std::size_t index = 0;      // kSave: the slot; kRun and kFork: its number among the choices
  CharSet set{};
  Filter next{};  // kRun and kFork: the characters with which the next instruction can succeed
};

struct Program {
  static constexpr std::size_t kMaxPrefix = 16;

  std::vector<Instruction> code;
  std::size_t group_count = 0;   // group n has the slots 2n and 2n + 1; group 0 is the match
  std::size_t choice_count = 0;  // of kRun and kFork instructions

  // Every match has at least `prefix_length` characters. Bit k of prefix_misfits[LowByte(c)] is set
  // if c cannot be character k of a match.
  std::size_t prefix_length = 0;
  std::array<std::uint16_t, 256> prefix_misfits{};
};

}  // namespace tidewire::reg_exp
