// Turns a pattern into a Program. reg_exp.h gives the syntax.
#pragma once

#include <stdexcept>
#include <string_view>

#include "text/reg_exp_program.h"

namespace tidewire {

class RegExpError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

namespace reg_exp {

// Throws a RegExpError that says what is wrong, and where.
Program Compile(std::u16string_view pattern, bool ignore_case);

}  // namespace reg_exp
}  // namespace tidewire
