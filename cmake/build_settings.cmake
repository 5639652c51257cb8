# Compiler and linker settings for the whole project, and the functions that declare its targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
add_compile_options(
  "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wconversion;-Werror>")
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 sees overlapping copies in std::string where there are none (its bug 105329).
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
endif()

if(TIDEWIRE_SANITIZE)
  add_compile_options(-g -O1 -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TIDEWIRE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(WIN32)
  enable_language(RC)
  add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
  add_link_options(-static) # the C++ run-time goes inside each file
endif()

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# tidewire_library(<name> <source>... [USES <library>...])
# Declares the static library tidewire::<name>, whose headers are included by their path in src/.
function(tidewire_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" USES)
  add_library(tidewire_${name} STATIC ${arg_UNPARSED_ARGUMENTS})
  add_library(tidewire::${name} ALIAS tidewire_${name})
  target_include_directories(tidewire_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(tidewire_${name} PUBLIC ${arg_USES})
endfunction()

# tidewire_ship(<target>)
# Makes a DLL or program one of the files that a user copies to Windows.
add_custom_target(dist)
function(tidewire_ship target)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${TIDEWIRE_DIST_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${TIDEWIRE_DIST_DIR})
  target_link_options(${target} PRIVATE
    LINKER:--dynamicbase,--nxcompat,--enable-stdcall-fixup,--gc-sections,--strip-all)
  target_link_libraries(${target} PRIVATE tidewire_own_unwinder)
  add_dependencies(dist ${target})
endfunction()
