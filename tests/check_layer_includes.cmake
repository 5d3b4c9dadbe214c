# Fails when a source of LAYER includes a header from a folder of SOURCE_DIR that is not
# in REACHABLE (a comma list: the layer itself and those below it), or names one of
# FORBIDDEN (a comma list of names the layer must leave to the layers above it; may be
# empty). Every library sees all of SOURCE_DIR on its include path, so the compiler
# accepts such an include: this check is what refuses it. An include is any
# `#include "folder/..."` or `#include <folder/...>` line whose folder is one of
# SOURCE_DIR's; others (the system's and the libraries' headers) are not the layers'.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" reachable "${REACHABLE}")
string(REPLACE "," ";" forbidden "${FORBIDDEN}")
file(GLOB_RECURSE sources "${SOURCE_DIR}/${LAYER}/*.cpp" "${SOURCE_DIR}/${LAYER}/*.hpp")
set(include_line "^[ \t]*#[ \t]*include[ \t]*[\"<]([a-z_]+)/")
set(reaches "")
foreach(source ${sources})
  file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
  file(STRINGS "${source}" includes REGEX "${include_line}")
  foreach(include ${includes})
    string(REGEX MATCH "${include_line}" matched "${include}")
    set(included "${CMAKE_MATCH_1}")
    if(IS_DIRECTORY "${SOURCE_DIR}/${included}" AND NOT included IN_LIST reachable)
      list(APPEND reaches "${shown}: ${include}")
    endif()
  endforeach()
  foreach(name ${forbidden})
    file(STRINGS "${source}" naming REGEX "(^|[^A-Za-z0-9_])${name}([^A-Za-z0-9_]|$)")
    if(naming)
      list(APPEND reaches "${shown}: names ${name}")
    endif()
  endforeach()
endforeach()
if(reaches)
  list(JOIN reaches "\n  " listed)
  message(FATAL_ERROR "${LAYER} reaches above itself:\n  ${listed}")
endif()
