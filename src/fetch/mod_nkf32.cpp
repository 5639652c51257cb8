#include "fetch/mod_nkf32.h"

#include <algorithm>
#include <new>

namespace tidewire::modNkf32 {
namespace {

// The library is told no sizes, so the output must have room for the worst case of its encoding.
std::size_t OutputCapacity(std::size_t source_size, const std::string& option) {
  std::size_t growth = 1;
  if (option.find_first_of("jJ") != kNotFound) {
    growth = 4;
  } else if (option.find_first_of("eEsS") != kNotFound) {
    growth = 2;
  }
  if (source_size >= Bytes().max_size() / growth) throw std::bad_alloc();
  return growth * source_size + 1;
}

}  // namespace

std::size_t NkfConvertBytes(NkfLibrary& library, Bytes& source, Bytes& output,
                            const std::string& option) {
  if (source.empty()) return 0;
  if (source.back() != '\0') {
    source.reserve(source.size() + 1);  // by one byte, where push_back would double it
    source.push_back('\0');
  }
  output.assign(OutputCapacity(source.size(), option), '\0');
  library.RunExclusively([&] {
    library.SetNkfOption(option.c_str());
    library.NkfConvert(output.data(), source.data());
  });
  return TruncateAtNul(output);
}

std::size_t TruncateAtNul(Bytes& bytes) {
  bytes.resize(std::min(View(bytes).find('\0'), bytes.size()));
  return bytes.size();
}

}  // namespace tidewire::modNkf32
