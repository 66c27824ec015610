# The files of the installed tree beside the programs (desktop entries, icon,
# manual pages, licence, changelog) and the Debian package made by CPack from
# the installed tree: cmake --build build --target package writes
# build/vanta_<version>_<arch>.deb.

set(VANTA_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/vanta)

# The programs a person starts: the screen demo, and the link program where it
# runs stand-alone. Each entry's StartupWMClass is the class of the program's
# windows (the program's file name with its first letter in capitals).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/vanta-screen-demo.desktop
  ${PROJECT_SOURCE_DIR}/packaging/vanta-tavrix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/platform/uiwx/VantaIcon.xpm
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME vanta.xpm)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/man/Tavrix.1
  ${PROJECT_SOURCE_DIR}/packaging/man/vanta-demo.1
  ${PROJECT_SOURCE_DIR}/packaging/man/vanta-demo-server.1
  ${PROJECT_SOURCE_DIR}/packaging/man/vanta-screen-demo.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${VANTA_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION ${VANTA_INSTALL_DOCDIR} RENAME changelog)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vanta developers")
set(CPACK_PACKAGE_CONTACT "Vanta maintainers <maintainers@vanta.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese individual income-tax data model and its link program")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Japanese individual income-tax data model and its link program
 The data-model side of a Japanese individual income-tax application: the
 return's items as a graph of numbered field objects that load from a
 business-operator database and recalculate, and Tavrix, a link program that
 writes the business, real-estate and agricultural figures of one return as a
 Shift_JIS XML file for a consumption-tax application. With the demo data of
 the link program and the demo of the screen frame.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies come from the shared libraries the programs and libraries
# use; the private libraries are found in the build's library folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
