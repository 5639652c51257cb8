// One site's whole road, from page text to list lines and contents texts. The input is UTF-8, and
// serves as the listing page and as every detail page.
#include <cstdlib>

#include "parser_nikkan/nikkan_profile.h"
#include "parser_yahoo/yahoo_profile.h"
#include "support/fake_guide.h"

using namespace tidewire;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::u16string page = test::FromUtf8({data, size});
  static test::FakeGuide guide(SITE::Profile(u""));
  guide.RenewParser();
  const bool read_whole = guide.Read(page);

  const StringList lines = guide.parser->Get_ProgramLists();
  if (std::ssize(lines) != guide.parser->Get_ProgramNum()) std::abort();
  std::int32_t idx = 0;
  for (const std::u16string& line : lines) {
    if (read_whole && line.empty()) std::abort();
    const std::u16string contents = guide.Contents(++idx, page);
    if (!contents.starts_with(u"\r\n")) std::abort();
    if (idx == 1 && guide.Contents(idx, page) != contents) std::abort();
  }
  return 0;
}
