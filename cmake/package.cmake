# The Debian package of the desktop game (`make package`): the program in /usr/games, the assets in
# /usr/share/solodev (where the installed program looks, app/game_boot.cpp), a desktop entry with the game's
# icon, AppStream metadata; the font and the shared libraries are the package's dependencies.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME solodev)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_CONTACT "Solo Studio <solodev@solo-studio.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "management game in which you are a lone game developer")
set(CPACK_PACKAGE_DESCRIPTION "Solo Studio (独立游戏工作室) is a single-player management game in which
you are a lone game developer: develop titles one at a time, then promote,
price and sell them; pay the rent, buy food and furniture, study, found a
company, take a partner and earn achievements. The game is in Simplified
Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the libraries' packages, as dpkg-shlibdeps finds them
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wqy-microhei)
set(CPACK_STRIP_FILES ON)
# Packing installs the game only: it builds solodev, not every test and benchmark.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(app_id example.solostudio.solodev)
install(TARGETS solodev RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION share/solodev)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/package/${app_id}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/Resources/Icons/solodev.png DESTINATION share/icons/hicolor/256x256/apps)
configure_file(${CMAKE_CURRENT_LIST_DIR}/package/${app_id}.metainfo.xml.in ${app_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${app_id}.metainfo.xml DESTINATION share/metainfo)
include(CPack)

# The package built, unpacked into a scratch root as dpkg installs it and played there (needs dpkg-deb and
# dpkg-shlibdeps).
find_program(DPKG_DEB dpkg-deb)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_DEB AND DPKG_SHLIBDEPS)
  add_test(NAME PackageInstallsAndPlays
           COMMAND ${CMAKE_SOURCE_DIR}/tests/package/install_and_play.sh ${CMAKE_BINARY_DIR} ${app_id})
endif()
