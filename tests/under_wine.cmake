# The tests of the files that ship, and of the code that calls Windows.

# GoogleTest is built from Debian's source package.
find_path(GOOGLETEST_SOURCE googlemock/src/gmock-all.cc PATHS /usr/src/googletest REQUIRED)
add_library(googletest STATIC
  ${GOOGLETEST_SOURCE}/googlemock/src/gmock-all.cc
  ${GOOGLETEST_SOURCE}/googletest/src/gtest-all.cc)
foreach(part googlemock googletest)
  target_include_directories(googletest SYSTEM
    PUBLIC ${GOOGLETEST_SOURCE}/${part}/include
    PRIVATE ${GOOGLETEST_SOURCE}/${part})
endforeach()
target_compile_options(googletest
  PUBLIC -O1 -include ${CMAKE_CURRENT_SOURCE_DIR}/support/win32/googletest_port.h
  PRIVATE -w)

add_executable(wine_tests
  areasetup/dialog_test.cpp
  end_to_end/guides_test.cpp
  end_to_end/leak_test.cpp
  platform/threads_test.cpp
  platform/wininet_test.cpp
  plugin/binding_test.cpp
  plugin/nesting_test.cpp
  support/win32/host.cpp
  support/win32/loopback_server.cpp
  support/win32/main.cpp
  support/win32/plugin_client.cpp)
target_include_directories(wine_tests PRIVATE .)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libgcc_s_dw2-1.dll
  OUTPUT_VARIABLE shared_unwinder OUTPUT_STRIP_TRAILING_WHITESPACE)
target_compile_definitions(wine_tests PRIVATE SHARED_UNWINDER="${shared_unwinder}"
  NIKKAN_BASE_URL="${TIDEWIRE_NIKKAN_BASE_URL}" YAHOO_BASE_URL="${TIDEWIRE_YAHOO_BASE_URL}")
target_link_libraries(wine_tests PRIVATE
  googletest tidewire::guide tidewire::win32 ntdll version ws2_32)

# A process takes seconds to start under emulation, so each runs whole suites.
function(add_wine_test name code_page filter)
  add_test(NAME ${name} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run_under_wine
    ${TIDEWIRE_DIST_DIR} ${code_page} $<TARGET_FILE:wine_tests> --gtest_filter=${filter})
endfunction()

add_wine_test(leaks 932 *Leak*)
foreach(code_page 932 1252)
  add_wine_test(set_up_program.cp${code_page} ${code_page} AreaSetup*)
  add_wine_test(plugins_and_platform.cp${code_page} ${code_page} -AreaSetup*:*Leak*)
endforeach()

add_test(NAME shipped_files
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/end_to_end/check_shipped_files ${TIDEWIRE_DIST_DIR})
