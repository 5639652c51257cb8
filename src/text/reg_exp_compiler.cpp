/*
 * Turns the text of a regular expression into the instructions and filters that the matcher runs.
 * The parser reads the pattern from left to right and builds a fragment of code for each piece,
 * and larger fragments are made by copying smaller ones. Once kMatch closes the code, two passes
 * explore it without any text: one numbers the choices and gives each a filter, the other works
 * out which characters can open a match. Both need the finished code, as they walk it by pointer
 * and kMatch is what stops them.
 */
#include "text/reg_exp_compiler.h"

#include <optional>
#include <string>
#include <utility>

#include "text/strings.h"

namespace tidewire::reg_exp {
namespace {

// Bounds the recursion through Sequence, Atom and Group, and so the stack that a pattern can use.
constexpr std::size_t kMaxNesting = 32;
// Counted repeats copy their body, so without a limit ((a{99}){99}){99} would ask for nearly a
// million instructions.
constexpr std::size_t kMaxInstructions = 2000;

// The code for a piece of a pattern. It ends by running off its last instruction.
struct Fragment {
  std::ptrdiff_t Size() const { return std::ssize(code); }

  void Add(Instruction instruction) {
    // Only kOne is sure to take a character; a kRun may take none.
    may_be_empty = may_be_empty && instruction.op != Op::kOne;
    code.push_back(std::move(instruction));
  }

  void Add(const Fragment& next) {
    may_be_empty = may_be_empty && next.may_be_empty;
    code.insert(code.end(), next.code.begin(), next.code.end());
  }

  std::vector<Instruction> code;
  bool may_be_empty = true;
};

Fragment Single(Instruction instruction) {
  Fragment fragment;
  fragment.Add(std::move(instruction));
  return fragment;
}

// For a|b this gives fork +3, a, jump +2, b: the fork's other way skips the jump as well, and the
// jump lands just past b. Add would call the result empty only if both sides were, hence the
// correction.
Fragment Either(const Fragment& preferred, const Fragment& other) {
  Fragment either = Single({.op = Op::kFork, .offset = preferred.Size() + 2});
  either.Add(preferred);
  either.Add({.op = Op::kJump, .offset = other.Size() + 1});
  either.Add(other);
  either.may_be_empty = preferred.may_be_empty || other.may_be_empty;
  return either;
}

Fragment AnyNumberOf(const Fragment& body) {
  // A lone instruction here is a kOne, since Repeated refuses a body that can be empty and a group
  // has at least its two kSave. One kRun then replaces the whole loop.
  if (body.Size() == 1) return Single({.op = Op::kRun, .set = body.code.front().set});
  Fragment loop = Single({.op = Op::kFork, .offset = body.Size() + 2});
  loop.Add(body);
  // The size is taken before the jump is added, so it is the distance back to the fork.
  loop.Add({.op = Op::kJump, .offset = -loop.Size()});
  loop.may_be_empty = true;
  return loop;
}

// Each optional copy has its own fork, and all forks lead to the common end. With a count of 2 and
// a body of one instruction, the forks at 0 and 2 have offsets 4 and 2.
Fragment AtMost(std::ptrdiff_t count, const Fragment& body) {
  Fragment copies;
  for (std::ptrdiff_t left = count; left > 0; --left) {
    copies.Add({.op = Op::kFork, .offset = left * (body.Size() + 1)});
    copies.Add(body);
  }
  copies.may_be_empty = true;
  return copies;
}

// A repeated group is copied with its slot numbers, so a later pass overwrites what an earlier one
// noted.
Fragment Captured(std::size_t group, const Fragment& body) {
  Fragment captured = Single({.op = Op::kSave, .index = 2 * group});
  captured.Add(body);
  captured.Add({.op = Op::kSave, .index = 2 * group + 1});
  return captured;
}

// Recursive descent, as deep as the pattern's groups are nested.
class Parser {
 public:
  Parser(std::u16string_view pattern, bool ignore_case)
      : m_Pattern(pattern), m_IgnoreCase(ignore_case) {}

  Program Parse() {
    Fragment whole = Sequence(0);
    if (!AtEnd()) Fail("')' or '|' outside a group");
    whole.Add({.op = Op::kMatch});
    return {.code = std::move(whole.code), .group_count = m_GroupCount};
  }

 private:
  struct Count {
    std::size_t min;
    std::optional<std::size_t> max;
  };

  Fragment Sequence(std::size_t depth) {
    Fragment sequence;
    while (!AtEnd() && !NextIsOneOf(u"|)")) {
      if (Accept(u'^')) {
        sequence.Add({.op = Op::kAtStart});
      } else if (Accept(u'$')) {
        sequence.Add({.op = Op::kAtEnd});
      } else {
        const Fragment atom = Atom(depth);
        const std::optional<Count> count = Quantifier();
        sequence.Add(count ? Repeated(atom, *count) : atom);
      }
      CheckSize(sequence.code.size());
    }
    return sequence;
  }

  Fragment Atom(std::size_t depth) {
    // A second quantifier and one after an anchor end up here too, so a+? and ^* are errors.
    if (NextIsOneOf(u"*+?{")) Fail("nothing to repeat");
    if (NextIsOneOf(u"]}")) Fail("a closing bracket without an opening one");
    if (Accept(u'(')) return Group(depth + 1);
    if (Accept(u'[')) return Brackets();
    if (Accept(u'.')) return OneOf({{u'\n', u'\n'}}, /*negated=*/true);
    const char16_t c = Character();
    return OneOf({{c, c}}, /*negated=*/false);
  }

  Fragment Group(std::size_t depth) {
    if (depth > kMaxNesting) Fail("groups are nested too deeply");
    // Taken before the inside is parsed, so that groups are numbered by their opening brackets.
    const std::size_t group = ++m_GroupCount;
    std::vector<Fragment> alternatives;
    do {
      alternatives.push_back(Sequence(depth));
    } while (Accept(u'|'));
    if (!Accept(u')')) Fail("')' is missing");

    Fragment body = alternatives.back();
    // Folds from the right, so a|b|c becomes a or (b or c) and the leftmost alternative is tried
    // first.
    for (auto it = alternatives.rbegin() + 1; it != alternatives.rend(); ++it) {
      body = Either(*it, body);
      CheckSize(body.code.size());
    }
    return Captured(group, body);
  }

  Fragment Brackets() {
    const bool negated = Accept(u'^');
    if (NextIsOneOf(u"]")) Fail("empty brackets");
    std::vector<CharSet::Range> ranges;
    while (!Accept(u']')) {
      const char16_t first = Character();
      // A hyphen just before the closing bracket is literal: [a-] holds a and the hyphen.
      const bool is_range = !m_Pattern.substr(m_Pos).starts_with(u"-]") && Accept(u'-');
      const char16_t last = is_range ? Character() : first;
      if (last < first) Fail("a range runs backwards");
      ranges.push_back({first, last});
    }
    return OneOf(ranges, negated);
  }

  char16_t Character() {
    const bool escaped = Accept(u'\\');
    if (AtEnd()) Fail("the pattern ends too early");
    if (!escaped || NextIsOneOf(u"[].?()")) return m_Pattern[m_Pos++];
    if (Accept(u'n')) return u'\n';
    if (Accept(u'r')) return u'\r';
    if (Accept(u't')) return u'\t';
    Fail("unknown escape");
  }

  std::optional<Count> Quantifier() {
    if (Accept(u'*')) return Count{0, std::nullopt};
    if (Accept(u'+')) return Count{1, std::nullopt};
    if (Accept(u'?')) return Count{0, 1};
    if (!Accept(u'{')) return std::nullopt;

    const std::size_t min = Number();
    const bool has_comma = Accept(u',');
    if (has_comma && Accept(u'}')) return Count{min, std::nullopt};
    const std::size_t max = has_comma ? Number() : min;
    if (!Accept(u'}')) Fail("'}' is missing");
    if (max < min) Fail("a count runs backwards");
    return Count{min, max};
  }

  std::size_t Number() {
    const std::size_t begin = m_Pos;
    while (NextIsOneOf(u"0123456789")) ++m_Pos;
    const auto number = ParseInt32(m_Pattern.substr(begin, m_Pos - begin));
    // ParseInt32 gives nothing both for missing digits and for a value beyond 32 bits. The size
    // check then keeps the products in Repeated far from overflow.
    if (!number) Fail("a count needs a number");
    CheckSize(static_cast<std::size_t>(*number));
    return static_cast<std::size_t>(*number);
  }

  Fragment Repeated(const Fragment& body, const Count& count) const {
    // An empty pass would bring the loop back to its fork at the same position, which the
    // matcher's log treats as failed already.
    if (!count.max && body.may_be_empty) Fail("what repeats without limit can match nothing");
    // Checked before any copy is made, so an oversized repeat costs no memory.
    CheckSize(body.code.size() * count.max.value_or(count.min));
    Fragment repeated;
    for (std::size_t i = 0; i < count.min; ++i) repeated.Add(body);
    repeated.Add(count.max ? AtMost(static_cast<std::ptrdiff_t>(*count.max - count.min), body)
                           : AnyNumberOf(body));
    return repeated;
  }

  Fragment OneOf(const std::vector<CharSet::Range>& ranges, bool negated) const {
    CharSet set;
    for (const CharSet::Range& range : ranges) {
      for (std::size_t c = range.first; c <= range.last && c < set.ascii.size(); ++c) {
        set.ascii[c] = true;
      }
      if (range.last >= set.ascii.size()) set.beyond_ascii.push_back(range);
    }
    if (m_IgnoreCase) {
      // Folding has to come before negation. For [^a] both a and A are marked and then both
      // cleared; the other way round, A would bring a back in.
      for (std::size_t upper = u'A', lower = u'a'; upper <= u'Z'; ++upper, ++lower) {
        set.ascii[upper] = set.ascii[lower] = set.ascii[upper] || set.ascii[lower];
      }
    }
    for (bool& member : set.ascii) member = member != negated;
    set.negated = negated;
    return Single({.op = Op::kOne, .set = std::move(set)});
  }

  bool AtEnd() const { return m_Pos == m_Pattern.size(); }

  bool NextIsOneOf(std::u16string_view characters) const {
    return !AtEnd() && characters.find(m_Pattern[m_Pos]) != kNotFound;
  }

  bool Accept(char16_t c) {
    if (AtEnd() || m_Pattern[m_Pos] != c) return false;
    ++m_Pos;
    return true;
  }

  void CheckSize(std::size_t instructions) const {
    if (instructions > kMaxInstructions) Fail("the pattern is too large");
  }

  [[noreturn]] void Fail(const std::string& fault) const {
    throw RegExpError("RegExp: " + fault + " at offset " + std::to_string(m_Pos));
  }

  std::u16string_view m_Pattern;
  bool m_IgnoreCase;
  std::size_t m_Pos = 0;
  std::size_t m_GroupCount = 0;
};

Filter FilterOf(const CharSet& set) {
  Filter filter;
  // Characters beyond ASCII share low bytes with those left out: U+010A has that of a line feed.
  // So no byte can be ruled out.
  if (set.negated) return filter.set();
  for (std::size_t c = 0; c < set.ascii.size(); ++c) filter[c] = set.ascii[c];
  for (const CharSet::Range& range : set.beyond_ascii) {
    for (std::size_t c = range.first; c <= range.last && !filter.all(); ++c) filter.set(c % 256);
  }
  return filter;
}

// What a match can do next from some instructions.
struct Step {
  Filter takes;                          // the characters it can take
  std::vector<const Instruction*> then;  // where it can be after taking one
  bool may_end = false;                  // whether it can be complete without taking any
};

// Follows every path that takes no character, and collects the instructions that would take the
// next one. Anchors count as passed, which can only make the result too wide, never too narrow.
// `seen` ends the walk when paths meet again.
Step StepFrom(std::vector<const Instruction*> pending, const Program& program) {
  Step step;
  std::vector<bool> seen(program.code.size());
  while (!pending.empty()) {
    const Instruction* at = pending.back();
    pending.pop_back();
    const auto number = static_cast<std::size_t>(at - program.code.data());
    if (seen[number]) continue;
    seen[number] = true;

    if (at->op == Op::kOne || at->op == Op::kRun) {
      step.takes |= FilterOf(at->set);
      // A run can take another character, so it stays where it is; it is also left below, as it
      // may take none.
      step.then.push_back(at->op == Op::kRun ? at : at + 1);
    }
    if (at->op == Op::kFork || at->op == Op::kJump) pending.push_back(at + at->offset);
    if (at->op == Op::kMatch) {
      step.may_end = true;
    } else if (at->op != Op::kOne && at->op != Op::kJump) {
      pending.push_back(at + 1);
    }
  }
  return step;
}

// Numbers the choices, and works out the filters that spare the matcher most of them.
void PrepareChoices(Program& program) {
  for (Instruction& instruction : program.code) {
    if (instruction.op != Op::kRun && instruction.op != Op::kFork) continue;
    instruction.index = program.choice_count++;
    const Step step = StepFrom({&instruction + 1}, program);
    // If the match can be complete here, any character may come after it. In a*b the filter holds
    // only b, so the run is given back only to places where that byte follows.
    instruction.next = step.may_end ? Filter().set() : step.takes;
  }
}

void PreparePrefix(Program& program) {
  Step step = StepFrom({program.code.data()}, program);
  // Each round moves one character further along all paths at once, and stops where a match could
  // already be complete. For ab the length becomes 2, with bit 0 clear only for a and bit 1 only
  // for b; for a*b it is 1, as b alone matches.
  while (!step.may_end && program.prefix_length < Program::kMaxPrefix) {
    const auto bit = static_cast<std::uint16_t>(1U << program.prefix_length++);
    for (std::size_t byte = 0; byte < program.prefix_misfits.size(); ++byte) {
      if (!step.takes[byte]) program.prefix_misfits[byte] |= bit;
    }
    step = StepFrom(std::move(step.then), program);
  }
}

}  // namespace

Program Compile(std::u16string_view pattern, bool ignore_case) {
  Program program = Parser(pattern, ignore_case).Parse();
  PrepareChoices(program);
  PreparePrefix(program);
  return program;
}

}  // namespace tidewire::reg_exp
