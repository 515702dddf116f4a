# TAVISKO_GUI_TEST_ENV: the environment of every window test, also of those
# registered by hand. The window's tests run Qt WebEngine, whose Chromium
# inside reports faults of its own under the sanitizers; only these tests get
# the settings below, and the core tests run with none.
# - LSAN_OPTIONS: tests/sanitizer/lsan.supp drops the leaks of the engine,
#   libudev and fontconfig, library by library (the file says why).
# - ASAN_OPTIONS new_delete_type_mismatch=0: the engine's WebContents teardown
#   deletes an 88-byte object by the size of a 24-byte type, at the end of
#   every test that shows a web view; AddressSanitizer has no suppression by
#   library for this kind of report, so the check is off for these tests
#   (the core tests keep it).
set(TAVISKO_GUI_TEST_ENV "QT_QPA_PLATFORM=offscreen")
if(TAVISKO_SANITIZE)
  list(APPEND TAVISKO_GUI_TEST_ENV
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer/lsan.supp:print_suppressions=0"
    "ASAN_OPTIONS=new_delete_type_mismatch=0")
endif()

# tavisko_add_test(NAME SOURCES src... LIBS lib... [GUI] [OWN_MAIN])
# Builds one GoogleTest executable and registers it with CTest. GUI tests run
# on Qt's offscreen platform (as root, their main switches the web engine's
# sandbox off: ui/web_sandbox.h). OWN_MAIN leaves out gtest_main, for
# tests whose sources bring a main of their own (widget tests create the
# application object there).
function(tavisko_add_test name)
  cmake_parse_arguments(ARG "GUI;OWN_MAIN" "" "SOURCES;LIBS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  if(NOT ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set(env "TAVISKO_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  if(ARG_GUI)
    list(APPEND env ${TAVISKO_GUI_TEST_ENV})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()

# tavisko_add_bench_smoke_tests(DIR)
# Registers a short run of every program that the folder DIR builds as a
# CTest test labelled "bench", so that the benchmarks keep building and
# running; nothing is timed or compared. A program is run with
# --benchmark_min_time=0.01 (Google Benchmark) unless its target property
# TAVISKO_SMOKE_ARGS gives other arguments for a short run. A program that
# another one drives sets TAVISKO_SMOKE_ARGS to DRIVEN and gets no run of its own.
function(tavisko_add_bench_smoke_tests dir)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_target_property(args ${target} TAVISKO_SMOKE_ARGS)
    if(args STREQUAL "DRIVEN")
      continue()
    elseif(NOT args)
      set(args --benchmark_min_time=0.01)
    endif()
    add_test(NAME ${target}_smoke COMMAND ${target} ${args})
    set_tests_properties(${target}_smoke PROPERTIES
      LABELS bench ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  endforeach()
endfunction()
