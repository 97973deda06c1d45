# Warnings are errors in our own code only.
function(valdrune_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual -Werror)
  # GCC 12 at -O3 reports impossible overlaps inside std::string's own copies (a known false alarm).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

set(VALDRUNE_PLATFORM_LIBS "" CACHE INTERNAL "")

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
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_UNPARSED_ARGUMENTS})
  endif()
  if(name MATCHES "^platform_")
    set(VALDRUNE_PLATFORM_LIBS ${VALDRUNE_PLATFORM_LIBS} ${name} CACHE INTERNAL "")
  endif()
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
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT
                       "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0;XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/test-data")
endfunction()
