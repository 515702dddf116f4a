# tavisko_add_test(NAME SOURCES src... LIBS lib... [GUI] [OWN_MAIN])
# Builds one GoogleTest executable and registers it with CTest. GUI tests run
# on Qt's offscreen platform; as root, where Chromium refuses its sandbox,
# the sandbox is switched off for them. OWN_MAIN leaves out gtest_main, for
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
    execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(uid STREQUAL "0")
      list(APPEND env "QTWEBENGINE_DISABLE_SANDBOX=1")
    endif()
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 600)
endfunction()
