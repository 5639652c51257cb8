// The pages that write_pages.py made at build time.
#pragma once

#include <fstream>
#include <sstream>

#include "support/fake_platform.h"

namespace tidewire::test {

inline std::u16string SamplePage(const std::string& site, int scale) {
  std::ostringstream bytes;
  bytes << std::ifstream(PAGES_DIR "/" + site + "_" + std::to_string(scale) + ".html").rdbuf();
  return FromUtf8(bytes.str());
}

}  // namespace tidewire::test
