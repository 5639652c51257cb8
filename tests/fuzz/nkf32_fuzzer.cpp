// The stand-in conversion, which writes into a buffer whose size it is not told.
#include <cstdlib>

#include "nkf32/to_shift_jis.h"
#include "support/fake_platform.h"

using namespace tidewire;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  std::string_view input(data, size);
  input = input.substr(0, input.find('\0'));
  test::IconvCodePages code_pages;
  const std::string output = nkf32::ToShiftJis(input, code_pages);
  if (output.size() > input.size() || output.find('\0') != kNotFound) std::abort();
  return 0;
}
