# Tests, benchmarks and fuzzers, found by their file names under tests/.
#
#   *Test.cpp       one program per folder, with the folder's other sources: tests/app/text -> app_text_tests
#   *Benchmark.cpp  one program each, named after the file; built on request
#   *Fuzzer.cpp     one libFuzzer program each, named after the file; built by the "fuzz" preset

option(ZAVRIK_TESTS "Build the tests" OFF)
option(ZAVRIK_FUZZ "Build the fuzzers" OFF)

# Tests of the lower layers link only those; the others get the whole game and its driver.
function(tested_library path out)
    set(library tools_drive)
    if(path MATCHES "^tests/(engine|platform|expression|server)/")
        set(library ${CMAKE_MATCH_1})
    elseif(path MATCHES "^tests/tools/sounds/")
        set(library tools_sounds)
    elseif(path MATCHES "^tests/(app|ui)/")
        set(library app_devtools)
    endif()
    set(${out} ${library} PARENT_SCOPE)
endfunction()

function(add_single_file_programs pattern out)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/${pattern})
    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        tested_library(${source} library)
        add_executable(${name} EXCLUDE_FROM_ALL ${source})
        target_link_libraries(${name} PRIVATE ${library})
        list(APPEND names ${name})
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

add_single_file_programs(*Benchmark.cpp benchmarks)
add_custom_target(benchmarks DEPENDS ${benchmarks})

if(ZAVRIK_FUZZ)
    add_single_file_programs(*Fuzzer.cpp fuzzers)
    add_custom_target(fuzzers DEPENDS ${fuzzers})
    foreach(fuzzer IN LISTS fuzzers)
        target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
    endforeach()
endif()

if(NOT ZAVRIK_TESTS)
    return()
endif()

enable_testing()
include(GoogleTest)
find_package(GTest REQUIRED)

add_header_cache(test_headers ${common_headers} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

file(GLOB support CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support} ${CMAKE_BINARY_DIR}/test_headers.cpp)
target_link_libraries(test_support PUBLIC engine GTest::gmock)
target_precompile_headers(test_support REUSE_FROM test_headers)

# Fixtures that need the whole game.
file(GLOB game_support CONFIGURE_DEPENDS tests/support/game/*.cpp)
add_library(game_test_support STATIC ${game_support})
target_link_libraries(game_test_support PUBLIC test_support tools_drive)
target_precompile_headers(game_test_support REUSE_FROM test_headers)

file(GLOB_RECURSE folders CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} tests/*Test.cpp)
list(TRANSFORM folders REPLACE "/[^/]*$" "")
list(REMOVE_DUPLICATES folders)
list(REMOVE_ITEM folders tests/support)
foreach(folder IN LISTS folders)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "(Benchmark|Fuzzer)\\.cpp$")
    string(REGEX REPLACE "^tests/" "" name ${folder})
    layer_target(${name}_tests name)
    tested_library(${folder}/ library)
    string(REPLACE tools_drive game_test_support library ${library})

    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${library} GTest::gmock_main)
    target_precompile_headers(${name} REUSE_FROM test_headers)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES TIMEOUT 900)
endforeach()

# The installed tree, as a desktop's own validators see it, and the installed game played in a real window.
add_test(NAME install-and-play COMMAND ${CMAKE_SOURCE_DIR}/tests/window/install-and-play ${CMAKE_BINARY_DIR})
# It plays in real time for about a minute, so it goes first even on a machine where ctest has timed nothing yet.
set_tests_properties(install-and-play PROPERTIES TIMEOUT 900 PROCESSORS 4 COST 60)

# The two commands' scripts: what ./play checks before it installs, and what the install shows while apt works.
add_test(NAME play-options COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/play-options $<TARGET_FILE:zavrik>)
add_test(NAME install-progress COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/install-progress)

# The tests that draw with the device, and the driver's pictures, run again on each road, whichever this machine's
# device would choose.
foreach(road software hardware)
    foreach(tests IN ITEMS "engine_graphics_tests;DrawingTest.*" "scenes_whole_tests;*Shot*")
        list(GET tests 0 target)
        list(GET tests 1 filter)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER ${filter}
                             TEST_SUFFIX " on the ${road} road" WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                             PROPERTIES TIMEOUT 900 ENVIRONMENT ZAVRIK_DRAWING=${road})
    endforeach()
endforeach()
