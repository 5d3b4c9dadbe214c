# The interactive program links the C++ run-time into itself. Loaded as a shared
# library with immediate binding (-z now), libstdc++ has every one of its symbols
# bound before main: about half the instructions of a start-up, and 700 KiB of peak
# memory, that a bare C program does not spend. What of it the program never calls is
# left out (--gc-sections), and with it the library functions that part would bind.
# A sanitizer build keeps the shared run-time, whose allocation functions the
# sanitizers replace.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize" OR RESPONDA_BUILD_FUZZ)
  set(static_runtime_default OFF)
else()
  set(static_runtime_default ON)
endif()
option(RESPONDA_STATIC_CXX_RUNTIME "Link the C++ run-time into the interactive program"
  ${static_runtime_default})

function(responda_link_cxx_runtime target)
  if(RESPONDA_STATIC_CXX_RUNTIME)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc -Wl,--gc-sections)
  endif()
endfunction()
