// The entry point of the tests that run under Wine.
#include <gmock/gmock.h>

#include "support/win32/host.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (std::to_wstring(GetACP()) != tidewire::test::Setting(L"TIDEWIRE_CODE_PAGE")) {
    std::printf("Wine gave the wrong ANSI code page: %u\n", GetACP());
    return 1;
  }
  const int status = RUN_ALL_TESTS();
  return testing::UnitTest::GetInstance()->test_to_run_count() == 0 ? 1 : status;
}
