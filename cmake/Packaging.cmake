# What `cmake --install` puts where, and the Debian package CPack makes of it (tools/package.sh).
# The layout is the desktop's usual one, so the game, its menu entry and its icon appear together:
#   bin/dunvarra                                     the game
#   share/dunvarra/                                  the shipped resources (the data folder)
#   share/applications/<id>.desktop                  the menu entry
#   share/icons/hicolor/<N>x<N>/apps/<id>.png        the icon, painted by tools/iconpaint
#   share/metainfo/<id>.metainfo.xml                 the software centres' entry
#   share/man/man6/dunvarra.6.gz, share/doc/dunvarra/  manual, copyright and changelog

set(packaging "${CMAKE_SOURCE_DIR}/packaging")
set(staged "${CMAKE_BINARY_DIR}/packaging")

install(TARGETS dunvarra RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${DUNVARRA_DATA_DIR}/" DESTINATION "${DUNVARRA_INSTALL_RESOURCES_DIR}")

configure_file("${packaging}/dunvarra.desktop.in" "${staged}/${DUNVARRA_APP_ID}.desktop" @ONLY)
configure_file("${packaging}/dunvarra.metainfo.xml.in" "${staged}/${DUNVARRA_APP_ID}.metainfo.xml" @ONLY)
configure_file("${packaging}/changelog.in" "${staged}/changelog" @ONLY)
install(FILES "${staged}/${DUNVARRA_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${staged}/${DUNVARRA_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
# File by file: the painter's output folder may still hold icons of an earlier name.
foreach(size IN LISTS DUNVARRA_ICON_SIZES)
  install(FILES "${DUNVARRA_ICON_DIR}/${size}x${size}/apps/${DUNVARRA_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# Manual and changelog are compressed without a time stamp, so that two builds of the same
# sources make the same package.
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT "${staged}/dunvarra.6.gz" "${staged}/changelog.gz"
  COMMAND "${GZIP_PROGRAM}" -9 -n -c "${packaging}/dunvarra.6" > "${staged}/dunvarra.6.gz"
  COMMAND "${GZIP_PROGRAM}" -9 -n -c "${staged}/changelog" > "${staged}/changelog.gz"
  DEPENDS "${packaging}/dunvarra.6" "${staged}/changelog"
  COMMENT "Compressing the manual and the changelog")
add_custom_target(package_docs ALL DEPENDS "${staged}/dunvarra.6.gz" "${staged}/changelog.gz")
install(FILES "${staged}/dunvarra.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${packaging}/copyright" "${staged}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")
# Debian keeps games in /usr/games; this one sits in bin/ like every other install of it, so that
# the package and `cmake --install` lay out the same tree and find the resources the same way.
install(FILES "${packaging}/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
        RENAME dunvarra)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dunvarra)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${DUNVARRA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player action game on a lane of numbered stages")
set(CPACK_PACKAGE_DESCRIPTION
    "The character walks a lane through numbered stages and fights waves of
enemies, on its own or under a joystick, with equipped weapons and summoned
allies. Beaten enemies pay gold and experience, spent in menus over the
running battle on weapons, allies and upgrades.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://dunvarra.invalid/")
# dpkg-shlibdeps names the packages of the libraries the game links, so the list follows the
# build instead of going stale by hand. The interface font is looked up at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(dunvarra_version_format "\${Version}")
# The window, sound and network libraries are opened with dlopen when first wanted, so
# dpkg-shlibdeps cannot see them: their packages are looked up here, by the sonames the code opens
# (keep this list in step with src/backend/sdl_gl/SdlLibraries.cpp, src/backend/openal/
# OpenAlLibrary.cpp and src/engine/io/WebRequests.cpp), and so are those SDL and libepoxy open in
# their turn for the GL context: the GL and EGL dispatchers, Mesa's GLX and EGL vendors and its
# drivers (swrast_dri.so stands for the driver package). Each is required at least at the
# version this machine has, which is what the game was built and tested against; the package test
# checks the result.
set(dunvarra_opened_libraries libSDL2-2.0.so.0 libSDL2_ttf-2.0.so.0 libfontconfig.so.1 libopenal.so.1 libcurl.so.4
    libGL.so.1 libEGL.so.1 libGLX_mesa.so.0 libEGL_mesa.so.0 swrast_dri.so)
set(dunvarra_opened_packages "")
set(dunvarra_opened_depends_list "")
foreach(soname IN LISTS dunvarra_opened_libraries)
  execute_process(COMMAND dpkg-query -S "*/${soname}" OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE status)
  string(REGEX MATCH "^[^:,]+" package "${owner}")
  if(NOT status EQUAL 0 OR package STREQUAL "")
    message(WARNING "No installed package ships ${soname}; the Debian package will not depend on it")
    continue()
  endif()
  if(package IN_LIST dunvarra_opened_packages)
    continue()
  endif()
  list(APPEND dunvarra_opened_packages "${package}")
  execute_process(COMMAND dpkg-query -W -f=${dunvarra_version_format} "${package}" OUTPUT_VARIABLE version ERROR_QUIET)
  if(version STREQUAL "")
    list(APPEND dunvarra_opened_depends_list "${package}")
  else()
    list(APPEND dunvarra_opened_depends_list "${package} (>= ${version})")
  endif()
endforeach()
list(JOIN dunvarra_opened_depends_list ", " dunvarra_opened_depends)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fonts-noto-core, ${dunvarra_opened_depends}")
# For the package test: the sonames it checks the control against.
string(REPLACE ";" "," DUNVARRA_OPENED_LIBRARIES "${dunvarra_opened_libraries}")
include(CPack)

if(DUNVARRA_TESTS)
  # Both install the whole build (cmake --install writes its manifest into the build tree), so
  # they take turns.
  add_test(NAME Install.InstalledCopyPlaysOnItsOwnResources
    COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
            -DAPP_ID=${DUNVARRA_APP_ID} -P ${CMAKE_SOURCE_DIR}/tests/packaging/InstallCheck.cmake)
  set_tests_properties(Install.InstalledCopyPlaysOnItsOwnResources PROPERTIES TIMEOUT 120
    RESOURCE_LOCK install_tree)
  # A package of an instrumented build would be no use to anyone: the release build makes it.
  if(NOT DUNVARRA_SANITIZE)
    add_test(NAME Install.DebianPackage
      COMMAND ${CMAKE_COMMAND} -DBUILD=${CMAKE_BINARY_DIR} -DOUT=${CMAKE_BINARY_DIR}/package-check
              -DAPP_ID=${DUNVARRA_APP_ID} "-DOPENED=${DUNVARRA_OPENED_LIBRARIES}"
              -P ${CMAKE_SOURCE_DIR}/tests/packaging/PackageCheck.cmake)
    set_tests_properties(Install.DebianPackage PROPERTIES TIMEOUT 300 RESOURCE_LOCK install_tree)
  endif()
endif()
