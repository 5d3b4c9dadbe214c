# Fails when BINARY needs a curses library (as ldd lists what it loads), or when ldd
# cannot list it at all.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ldd "${BINARY}" OUTPUT_VARIABLE loaded RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR loaded STREQUAL "")
  message(FATAL_ERROR "ldd could not list what ${BINARY} loads")
endif()
if(NOT loaded MATCHES "libstdc\\+\\+")
  message(FATAL_ERROR "ldd's list for ${BINARY} lacks the C++ library:\n${loaded}")
endif()
if(loaded MATCHES "curses|tinfo")
  message(FATAL_ERROR "${BINARY} loads a terminal library:\n${loaded}")
endif()
