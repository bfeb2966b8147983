# What `cmake --install` puts where: the program in bin/, its window module
# in lib/pivolta/, its data in
# share/pivolta/ (the game looks there, relative to the program, when it is not
# told otherwise), and what a Linux desktop expects of an application: the
# desktop entry, the icons of the hicolor theme, the AppStream metadata with
# its screenshots, and the man page.
include(GNUInstallDirs)

set(PIVOLTA_APP_ID io.github.pivolta.pivolta)
set(PIVOLTA_SCREENSHOT_URL "https://pivolta.github.io/screenshots" CACHE STRING
    "Where the screenshots named in the AppStream metadata are published (board.png, modes.png)")

# The game finds its data at ../share/pivolta/ beside its own folder; any other
# layout installs a game that cannot start.
if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR CMAKE_INSTALL_BINDIR MATCHES "/"
   OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(FATAL_ERROR "pivolta needs bin/ and share/ side by side under the prefix "
                      "(CMAKE_INSTALL_BINDIR='${CMAKE_INSTALL_BINDIR}', CMAKE_INSTALL_DATADIR='${CMAKE_INSTALL_DATADIR}')")
endif()

set(dist_in ${PROJECT_SOURCE_DIR}/dist)
set(dist_out ${CMAKE_BINARY_DIR}/dist)

# The screenshots come from a headless run of the built game on the built data,
# so they always show the game as it is.
set(screenshot_dir ${dist_out}/screenshots)
set(screenshots ${screenshot_dir}/board.png ${screenshot_dir}/modes.png)
add_custom_command(
  OUTPUT ${screenshots}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${screenshot_dir}
  COMMAND pivolta --headless --script ${dist_in}/screenshots.script --shots ${screenshot_dir}
          --data ${PIVOLTA_DATA_DIR} --save-dir ${screenshot_dir}/save
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${screenshot_dir}/save
  DEPENDS pivolta assets ${PIVOLTA_DATA_DIR}/.stamp ${dist_in}/screenshots.script
  COMMENT "Taking the screenshots of the AppStream metadata"
  VERBATIM)
add_custom_target(screenshots ALL DEPENDS ${screenshots})

configure_file(${dist_in}/${PIVOLTA_APP_ID}.metainfo.xml.in ${dist_out}/${PIVOLTA_APP_ID}.metainfo.xml @ONLY)
configure_file(${dist_in}/pivolta.6 ${dist_out}/pivolta.6 @ONLY)

install(TARGETS pivolta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The window module: the program looks for it at ../lib/pivolta/ beside its
# own folder (platform/WindowModule.h), whatever the system's library folder.
install(TARGETS pivolta-sdl LIBRARY DESTINATION lib/pivolta)
# The icons and the build's stamp are generated into the data folder too, but
# only the game's own files belong in share/pivolta/.
install(DIRECTORY ${PIVOLTA_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pivolta
        PATTERN icons EXCLUDE
        PATTERN .stamp EXCLUDE)
install(DIRECTORY ${PIVOLTA_DATA_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${dist_in}/pivolta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist_out}/${PIVOLTA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist_out}/pivolta.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The metainfo names the screenshots by their web address; the pictures
# themselves go with the documentation, ready to be published there.
install(FILES ${screenshots} DESTINATION ${CMAKE_INSTALL_DOCDIR}/screenshots)
