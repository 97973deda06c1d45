# Warnings are errors in our own code only.
function(valdrune_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual -Werror)
  # GCC 12 at -O3 reports impossible overlaps inside std::string's own copies (a known false alarm).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # The same false alarm as out-of-bounds copies and reads, once inlining changes (as with
  # precompiled headers). The sanitized test build checks bounds for real.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
  endif()
endfunction()

set(VALDRUNE_PLATFORM_LIBS "" CACHE INTERNAL "")

# Precompiled once and shared: the standard library and glm for every library (made by
# platform_core), and gtest besides for every test binary (made by test_support). Sharing needs the
# same compile flags everywhere, which holds: the warnings, the sanitizers, -O and -pthread (from
# platform_core) are set for all targets alike.
set(VALDRUNE_PCH <algorithm> <array> <bitset> <cassert> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib>
    <cstring> <deque> <functional> <limits> <map> <memory> <optional> <span> <string> <string_view>
    <type_traits> <unordered_map> <utility> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <glm/gtx/quaternion.hpp>)
set(VALDRUNE_PCH_PROVIDER platform_core)
set(VALDRUNE_TEST_PCH ${VALDRUNE_PCH} <gtest/gtest.h>)
set(VALDRUNE_TEST_PCH_PROVIDER test_support)

function(valdrune_precompiled_headers target provider headers)
  if(target STREQUAL provider)
    target_precompile_headers(${target} PRIVATE ${headers})
  else()
    target_precompile_headers(${target} REUSE_FROM ${provider})
  endif()
endfunction()

# valdrune_library(NAME "dir;dir" deps... [EXCLUDE file...])
# One static library from every .cpp under the folders. A folder with no sources yet gives an
# interface library, so the layer exists before its first file does.
function(valdrune_library name dirs)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(srcs "")
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "/${ex}$")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_UNPARSED_ARGUMENTS})
    valdrune_warnings(${name})
    valdrune_precompiled_headers(${name} ${VALDRUNE_PCH_PROVIDER} "${VALDRUNE_PCH}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_UNPARSED_ARGUMENTS})
  endif()
  if(name MATCHES "^platform_")
    set(VALDRUNE_PLATFORM_LIBS ${VALDRUNE_PLATFORM_LIBS} ${name} CACHE INTERNAL "")
  endif()
endfunction()

# Test code is compiled for build speed: -O1 in optimized builds, where -O3 would double its
# compile time for checks that run once. The code under test keeps the build's optimization.
function(valdrune_test_code target)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    target_compile_options(${target} PRIVATE -O1)
  endif()
  valdrune_precompiled_headers(${target} ${VALDRUNE_TEST_PCH_PROVIDER} "${VALDRUNE_TEST_PCH}")
endfunction()

set(VALDRUNE_GAME_LIBS "" CACHE INTERNAL "")
set(VALDRUNE_GAME_LAYERS "" CACHE INTERNAL "")

# valdrune_game_library(FOLDER used-folders...): the library game_FOLDER from src/FOLDER, linking
# the engine and the game libraries of the folders it uses.
function(valdrune_game_library folder)
  set(links platform)
  foreach(used IN LISTS ARGN)
    list(APPEND links game_${used})
  endforeach()
  valdrune_library(game_${folder} src/${folder} ${links})
  set(VALDRUNE_GAME_LIBS ${VALDRUNE_GAME_LIBS} game_${folder} CACHE INTERNAL "")
  list(JOIN ARGN " " used)
  set(VALDRUNE_GAME_LAYERS ${VALDRUNE_GAME_LAYERS} "${folder}: ${used}" CACHE INTERNAL "")
endfunction()

# One line per game folder, "folder: used folders", for the layering check.
function(valdrune_write_game_layers path)
  list(JOIN VALDRUNE_GAME_LAYERS "\n" layers)
  file(WRITE ${path} "${layers}\n")
endfunction()

# valdrune_tests(NAME dir deps...): one GoogleTest binary per folder of tests, each test case
# registered with CTest.
function(valdrune_tests name dirs)
  set(srcs "")
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock GTest::gtest_main)
  valdrune_warnings(${name})
  valdrune_test_code(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
                       "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/test-data")
endfunction()
