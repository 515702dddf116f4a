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
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()

# tavisko_add_bench_smoke_tests(DIR)
# Registers a short run of every program that the folder DIR builds as a
# CTest test labelled "bench", so that the benchmarks keep building and
# running; nothing is timed or compared. A program is run with
# --benchmark_min_time=0.01 (Google Benchmark) unless its target property
# TAVISKO_SMOKE_ARGS gives other arguments for a short run.
function(tavisko_add_bench_smoke_tests dir)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_target_property(args ${target} TAVISKO_SMOKE_ARGS)
    if(NOT args)
      set(args --benchmark_min_time=0.01)
    endif()
    add_test(NAME ${target}_smoke COMMAND ${target} ${args})
    set_tests_properties(${target}_smoke PROPERTIES
      LABELS bench ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
  endforeach()
endfunction()
