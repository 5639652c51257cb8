# The tests of the portable logic.
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(native_tests
  areasetup/apply_choice_test.cpp
  areasetup/token_splitter_test.cpp
  core/listing_test.cpp
  core/re_test.cpp
  core/settings_test.cpp
  fetch/conversion_test.cpp
  fetch/http_test.cpp
  guide/program_analizer_test.cpp
  nkf32/to_shift_jis_test.cpp
  parser_nikkan/nikkan_test.cpp
  parser_yahoo/yahoo_test.cpp
  text/reg_exp_test.cpp
  text/strings_test.cpp)
target_compile_definitions(native_tests PRIVATE
  AREAS_FILE="${PROJECT_SOURCE_DIR}/src/areasetup/areas.txt")
target_link_libraries(native_tests PRIVATE test_support tidewire::areasetup GTest::gmock_main)
gtest_discover_tests(native_tests DISCOVERY_MODE PRE_TEST)
