# The Debian package of the installed game: `cpack -G DEB` in a build folder, or ./run package.
# Its dependencies are the shared libraries the binaries link (dpkg-shlibdeps reads them), the
# fonts the game finds through fontconfig at run time, and libcurl, which the HTTP client opens at
# its first request.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME inkleap)
set(CPACK_PACKAGE_VENDOR "Inkleap developers")
set(CPACK_PACKAGE_CONTACT "Inkleap developers <developers@inkleap.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "physics drawing puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
  "Draw a line with the mouse: it costs ink and becomes a solid body that
falls, rolls and collides. Collect the stars, pop the star boxes and drop
the blocks into the collector with as little ink as you can, for three
medals. Chapters of levels, a hardest mode and a daily challenge.
.
The package also holds inkleap-sim, which plays, checks and pictures
levels headless, and inkleap-cloud, the game's own server for accounts
and cloud saves.")
# Installed under /usr, with DESTDIR: install-time steps see the prefix the files will have.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision of the package (the changelog's version is VERSION-REVISION).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa, fonts-dejavu-core, libcurl4")
# The reminders while the game is closed need a user session of systemd; the game runs without.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "systemd")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://inkleap.org")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Debian keeps games in /usr/games: the package moves the game there from the staged /usr/bin
# (share/inkleap stays beside it, ../share/inkleap) and points the reminder service at it.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/MoveGameToGames.cmake)
include(CPack)
