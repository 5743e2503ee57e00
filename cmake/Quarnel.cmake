# Shared build rules of the Quarnel folders.

add_compile_options(-Wall -Wextra)
# GCC 12 reports -Wrestrict inside libstdc++'s own string concatenation in
# the optimised build (GCC bug 105329): no code of ours is concerned.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<CONFIG:Release>:-Wno-restrict>)
endif()

if(QUARNEL_SANITIZE)
  # The sanitizer build is the test build: -O1, the level the sanitizers are
  # made for, and line tables only (-g1), which is all their reports and a
  # debugger's backtrace need. Against -O2 -g a unit compiles in about half
  # the time and its object is a third of the size, so the tests link faster.
  foreach(language C CXX)
    set(CMAKE_${language}_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
  endforeach()
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build (clang): every library instrumented for libFuzzer, with
# AddressSanitizer and UndefinedBehaviorSanitizer; the harnesses of fuzz/
# link the fuzzer itself.
if(QUARNEL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

set(QUARNEL_TEST_DATA ${CMAKE_SOURCE_DIR}/tests/data)

# The paths the tests find their files by (tests/support/TestPaths.h), in one
# unit of their own: no other test source holds a path of this clone.
add_library(quarnel_test_paths STATIC ${CMAKE_SOURCE_DIR}/tests/support/TestPaths.cpp)
target_include_directories(quarnel_test_paths PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(quarnel_test_paths PRIVATE
  QUARNEL_TEST_DATA="${QUARNEL_TEST_DATA}"
  QUARNEL_PROGRAM_DIR="${QUARNEL_PROGRAM_DIR}"
  QUARNEL_PRINT_PAGES="${CMAKE_BINARY_DIR}/print-pages")

# quarnel_library(<target> [QT] SOURCES <files...> [DEPENDS <targets...>])
# One library per source folder. Its folder's parent is on the include path,
# so units include each other as "model/clsFrame.h".
function(quarnel_library target)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC ON)
  endif()
  add_dependencies(${target} quarnel_resources)
endfunction()

# quarnel_program(<target> [QT] SOURCES <files...> [DEPENDS <targets...>])
function(quarnel_program target)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPENDS})
  if(ARG_QT)
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTORCC ON AUTOUIC ON)
  endif()
  add_dependencies(${target} quarnel_resources)
endfunction()

# Every test runs through tests/support/own-home.sh: its home, its XDG
# settings, data, state and cache folders and its temporary folder are made
# fresh under the build folder's "test-homes", so a test run writes nothing
# into the folders of whoever runs it. quarnel_test_launcher(<target>) puts
# the launcher before a test executable; quarnel_add_test(...) takes
# add_test()'s arguments for any other test command.
set(QUARNEL_TEST_LAUNCHER sh ${CMAKE_SOURCE_DIR}/tests/support/own-home.sh
    ${CMAKE_BINARY_DIR}/test-homes)

function(quarnel_test_launcher target)
  if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
    set_target_properties(${target} PROPERTIES TEST_LAUNCHER "${QUARNEL_TEST_LAUNCHER}")
  else()
    # Before TEST_LAUNCHER, add_test() and gtest_discover_tests() put the
    # emulator of a target before each of its tests.
    set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR "${QUARNEL_TEST_LAUNCHER}")
  endif()
endfunction()

# quarnel_add_test(NAME <name> COMMAND <command...> [other add_test() options])
function(quarnel_add_test)
  cmake_parse_arguments(ARG "" "NAME" "COMMAND" ${ARGN})
  add_test(NAME ${ARG_NAME} COMMAND ${QUARNEL_TEST_LAUNCHER} ${ARG_COMMAND} ${ARG_UNPARSED_ARGUMENTS})
endfunction()

# quarnel_test(<name> [QTEST] SOURCES <files...> [DEPENDS <targets...>])
# A GoogleTest executable "test_<name>", each test its own CTest entry; with
# QTEST a Qt Test executable run headless. Tests find their fixtures through
# quarnel::testing::TestData() and the programs' folder through ProgramDir()
# (tests/support/TestPaths.h).
function(quarnel_test name)
  cmake_parse_arguments(ARG "QTEST" "" "SOURCES;DEPENDS" ${ARGN})
  set(target test_${name})
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE quarnel_test_paths)
  add_dependencies(${target} quarnel_resources)
  quarnel_test_launcher(${target})
  if(ARG_QTEST)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} Qt6::Test)
    add_test(NAME ${name} COMMAND ${target})
    # Qt's own libraries keep caches alive to the end of the process.
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
  else()
    target_link_libraries(${target} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# quarnel_walk(<script>): the scripted walk <script> of the current source
# folder under tests/ as the test "walk.<folder>.<name>" (the folder's
# slashes as dots; <name> the script's without "-walk", none for "walk.sh"),
# run on an X server of its own with its own folders; its pictures go to the
# build folder's walks/<folder>/<name>. The walk fails when the program does
# not reach a window, file or message it waits for, within its generous
# waits; ctest gives up on it after QUARNEL_WALK_TIMEOUT seconds.
# quarnel_walk(<script> SCREEN <w>x<h> SCALE <factor> AS <suffix>) runs the
# same walk on a screen of that size with Qt's scale factor, as the test
# "walk.<folder>.<name>-<suffix>".
set(QUARNEL_WALK_TIMEOUT 900)
function(quarnel_walk script)
  if(NOT QUARNEL_GUI)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SCREEN;SCALE;AS" "" ${ARGN})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "." name ${folder})
  get_filename_component(stem ${script} NAME_WE)
  string(REGEX REPLACE "-walk$" "" stem ${stem})
  if(NOT stem STREQUAL "walk")
    string(APPEND name ".${stem}")
  endif()
  set(environment "QUARNEL_BIN=${QUARNEL_PROGRAM_DIR};ASAN_OPTIONS=detect_leaks=0")
  if(ARG_AS)
    string(APPEND name "-${ARG_AS}")
    list(APPEND environment "WALK_SCREEN=${ARG_SCREEN}" "QT_SCALE_FACTOR=${ARG_SCALE}")
  endif()
  quarnel_add_test(NAME walk.${name}
    COMMAND sh ${CMAKE_SOURCE_DIR}/tests/support/walk-display.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${CMAKE_BINARY_DIR}/walks/${name})
  set_tests_properties(walk.${name} PROPERTIES
    LABELS walk TIMEOUT ${QUARNEL_WALK_TIMEOUT}
    ENVIRONMENT "${environment}")
endfunction()
