# The distribution's hardening flags, as Debian packages are built with them: stack
# protector, _FORTIFY_SOURCE, full RELRO (-z relro -z now) and a position-independent
# executable. The optimisation and debugging levels already given, by the build type
# or by the flags, are kept; only a build given none (CMAKE_BUILD_TYPE=None and no
# -O, as Debian's tools configure) takes dpkg-buildflags' own, so that it is optimised
# and _FORTIFY_SOURCE has its effect.
option(RESPONDA_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
if(NOT RESPONDA_HARDENING)
  return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
# Every configuration of a multi-configuration generator has its own -O.
if(multi_config OR "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "(^| )-O")
  set(levels_given TRUE)
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  # Run from the source folder, so -ffile-prefix-map keeps the build's own path out of
  # the binary.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  if(levels_given)
    list(FILTER flags EXCLUDE REGEX "^-(g|O.?)$")
  endif()
  if(kind STREQUAL "LDFLAGS")
    add_link_options(${flags})
  else()
    add_compile_options(${flags})
  endif()
endforeach()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
