# The files of the installed tree beside the programs (desktop entries, icon,
# manual pages, licence, changelog, the office's documents) and the Debian
# package made by CPack from
# the installed tree: cmake --build build --target package writes
# build/vanta_<version>_<arch>.deb. The tree follows Debian's policy, which
# lintian checks (tests/install/package-test.sh): manual pages, the changelog
# and the documents compressed with gzip -9n, the changelog in Debian's form.

set(VANTA_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/vanta)
set(VANTA_MAINTAINER "Vanta maintainers <maintainers@vanta.invalid>")
set(vanta_packaging ${CMAKE_BINARY_DIR}/packaging)

# The programs a person starts: the screen demo, and the link program where it
# runs stand-alone. Each entry's StartupWMClass is the class of the program's
# windows (the program's file name with its first letter in capitals).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/vanta-screen-demo.desktop
  ${PROJECT_SOURCE_DIR}/packaging/vanta-tavrix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/platform/uiwx/VantaIcon.xpm
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME vanta.xpm)
# The manual pages and the changelog, compressed as Debian wants them (gzip
# -9n: the best compression, no name or time in the header).
set(vanta_compressed "")
foreach(page Tavrix vanta-demo vanta-demo-server vanta-screen-demo)
  add_custom_command(OUTPUT ${vanta_packaging}/${page}.1.gz
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/man/${page}.1 > ${vanta_packaging}/${page}.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/man/${page}.1
    COMMENT "Compressing the manual page ${page}.1")
  list(APPEND vanta_compressed ${vanta_packaging}/${page}.1.gz)
  install(FILES ${vanta_packaging}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# The changelog in Debian's form, made from CHANGELOG.md (its one home).
add_custom_command(OUTPUT ${vanta_packaging}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/CHANGELOG.md -DOUT=${vanta_packaging}/changelog
    -DPACKAGE=vanta "-DMAINTAINER=${VANTA_MAINTAINER}" -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMAND gzip -9nf ${vanta_packaging}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMENT "Writing the Debian changelog" VERBATIM)
list(APPEND vanta_compressed ${vanta_packaging}/changelog.gz)
# The documents an administrator sets an office up by (the desktops, the
# data folder, the shared server, backups) and the database layer they
# refer to, beside the changelog: the manual pages send the reader there.
foreach(doc operations database)
  add_custom_command(OUTPUT ${vanta_packaging}/${doc}.md.gz
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/docs/${doc}.md > ${vanta_packaging}/${doc}.md.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/${doc}.md
    COMMENT "Compressing the document ${doc}.md")
  list(APPEND vanta_compressed ${vanta_packaging}/${doc}.md.gz)
  install(FILES ${vanta_packaging}/${doc}.md.gz DESTINATION ${VANTA_INSTALL_DOCDIR})
endforeach()
add_custom_target(vanta_packaging_files ALL DEPENDS ${vanta_compressed})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${VANTA_INSTALL_DOCDIR} RENAME copyright)
install(FILES ${vanta_packaging}/changelog.gz DESTINATION ${VANTA_INSTALL_DOCDIR})
# What lintian would say of the package but that is meant so (each with its
# reason in the file).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vanta)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vanta developers")
set(CPACK_PACKAGE_CONTACT "${VANTA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Japanese individual income-tax data model and its link program")
# The long description; CPack puts the summary above it as its first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "With this package a tax accountant's office opens the income-tax
return records of its clients, kept in a data folder on one desktop or on a
PostgreSQL server that its desktops share, and hands the business,
real-estate and agricultural figures of one return to its consumption-tax
application as a Shift_JIS XML file, through the link program Tavrix.
.
It holds the data-model side of a Japanese individual income-tax
application (the return's items as a graph of numbered field objects that
load from a business-operator database and recalculate), the demo data of
the link program and the demo of the screen frame.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies come from the shared libraries the programs and libraries
# use; the private libraries are found in the build's library folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows show Japanese: a font with its glyphs (Noto Sans CJK, or any
# package that provides a Japanese gothic font), added to what the libraries
# need.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk | fonts-japanese-gothic")
# The database layer loads PostgreSQL's client library when it first meets a
# cluster (storage/CMakeLists.txt), so the shared libraries do not name it.
get_property(vanta_loads_libpq GLOBAL PROPERTY VANTA_LOADS_LIBPQ)
if(vanta_loads_libpq)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libpq5")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/lib)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped as Debian's packaging tools strip: no symbols but those the
# dynamic linker needs, and no compiler notes (.comment, .note).
set(CPACK_STRIP_FILES OFF)
set(CPACK_VANTA_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianStrip.cmake)
include(CPack)
