# `cmake --install` and the Debian package (`cpack -G DEB`): the program and its
# manual page, nothing else.
include(GNUInstallDirs)
install(TARGETS responda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/docs/responda.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# Installing (and packaging) takes what is built; it does not build the tests first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME responda)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "profit calculator for direct-response (mail-order) marketers")
set(CPACK_PACKAGE_DESCRIPTION
  "Breakeven response, profit or loss, cost per customer and R.O.I. of a mailing, a\n\
catalog drop, a print advertisement or a group of mailings, in an 80x25 text\n\
console. One assumption at a time can be changed and the figures are shown again\n\
at once; analyses are printed or saved to a report file.")
set(CPACK_PACKAGE_CONTACT "RESPONDA maintainers <maintainers@responda.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The run-time libraries (ncurses among them) are read off the binary, not listed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
