# Fails when any test of the build tree BUILD_DIR has a name longer than MAX_LENGTH
# characters, so that every name reads whole on an 80-column terminal. The names are
# CTest's own, as ctest -N lists them: the gtest instantiation prefix, suite, test
# and parameter name all counted.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${CTEST_COMMAND}" --test-dir "${BUILD_DIR}" -N
  OUTPUT_VARIABLE listing RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests of ${BUILD_DIR}:\n${errors}")
endif()
# One line a test: "  Test #12: Suite.Name".
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" lines "${listing}")
list(LENGTH lines count)
if(count LESS 2)
  message(FATAL_ERROR "ctest listed ${count} tests in ${BUILD_DIR}; expected the whole suite")
endif()

set(too_long "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^Test +#[0-9]+: " "" name "${line}")
  string(LENGTH "${name}" length)
  if(length GREATER MAX_LENGTH)
    string(APPEND too_long "\n  ${length}: ${name}")
  endif()
endforeach()
if(NOT too_long STREQUAL "")
  message(FATAL_ERROR "test names longer than ${MAX_LENGTH} characters:${too_long}")
endif()
message(STATUS "all ${count} test names are at most ${MAX_LENGTH} characters")
