# `cmake --install` and the Debian package (`cpack -G DEB`): the programs, their
# manual pages, the licence and the changelog, nothing else.
include(GNUInstallDirs)

# Every program installed, each with its manual page docs/<program>.1; a new program
# is one more name here.
set(RESPONDA_INSTALLED_PROGRAMS responda responda-grid responda-test)

find_program(GZIP gzip REQUIRED)
set(RESPONDA_DOCS_DIR ${CMAKE_INSTALL_DATADIR}/doc/responda)

# Compressed as Debian wants it: best compression, no name or time stamp, so the same
# source gives the same bytes.
function(responda_gzipped source output)
  get_filename_component(folder ${output} DIRECTORY)
  # Made here: not every generator makes an output's folder.
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND sh -c "${GZIP} -9n <\"$1\" >\"$2\"" gzip ${source} ${output}
    DEPENDS ${source} VERBATIM)
endfunction()

set(compressed)
foreach(program ${RESPONDA_INSTALLED_PROGRAMS})
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1.gz)
  responda_gzipped(${CMAKE_SOURCE_DIR}/docs/${program}.1 ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  list(APPEND compressed ${page})
endforeach()
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
responda_gzipped(${CMAKE_SOURCE_DIR}/packaging/changelog ${changelog})
list(APPEND compressed ${changelog})
add_custom_target(responda_compressed_docs ALL DEPENDS ${compressed})

install(FILES ${changelog} ${CMAKE_SOURCE_DIR}/packaging/copyright
  DESTINATION ${RESPONDA_DOCS_DIR})
# lintian's notes on the programs, where lintian looks for them.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME responda)

# Installing (and packaging) takes what is built; it does not build the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME responda)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "profit calculator for direct-response (mail-order) marketers")
# Each line of the description is shown indented by one blank: 79 columns at most.
set(CPACK_PACKAGE_DESCRIPTION
  "Breakeven response, profit or loss, cost per customer and R.O.I. of a\n\
mailing, a catalog drop, a print advertisement or a group of mailings, in an\n\
80x25 text console. One assumption at a time can be changed and the figures are\n\
shown again at once; analyses are printed or saved to a report file.\n\
A companion command, responda-grid, shows the profit of an offer across prices\n\
and responses as a table, CSV or a chart; another, responda-test, reads a test\n\
mailing and plans one against the offer's breakeven.")
set(CPACK_PACKAGE_CONTACT "RESPONDA maintainers <maintainers@responda.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The run-time libraries (ncurses among them) are read off the binary, not listed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)

# Read by cpack as it packages, so the time stamps follow the commit packaged.
configure_file(${CMAKE_SOURCE_DIR}/cmake/cpack_options.cmake.in
  ${CMAKE_BINARY_DIR}/CPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackOptions.cmake)
include(CPack)
