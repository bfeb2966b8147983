# `make deb`: a Debian package of the installed files (see PivoltaInstall.cmake),
# built by CPack into build/packages/.
set(PIVOLTA_PACKAGE_MAINTAINER "The Pivolta developers <pivolta@localhost>" CACHE STRING
    "The Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pivolta)
set(CPACK_PACKAGE_VENDOR "The Pivolta developers")
set(CPACK_PACKAGE_CONTACT "${PIVOLTA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of turning cells of coloured triangles")
set(CPACK_PACKAGE_DESCRIPTION
    "Each cell of a square board is cut along both diagonals into four coloured triangles. \
Turning a cell a quarter turn can bring four or more touching triangles of one colour \
together; they vanish, the rest slide down and new ones drop in. Gold frames and silver \
rings peel off when a match happens over them, and a level is done when none is left. \
Strategy and Arcade modes, hints, and high-score tables.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps names the linked libraries with their least versions: SDL2
# (linked by the window module), libpng, the C and C++ runtimes. SDL2_mixer and the SoundFont the music is
# played with are only opened at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, timgm6mb-soundfont")

# Debian keeps man pages compressed; the staged files are final before packing.
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CompressManPages.cmake)

include(CPack)
