# The Debian package: `cpack -G DEB` in the build folder makes
# vorbix_VERSION_amd64.deb from the install rules, its dependencies computed
# from the libraries the programs link.
set(CPACK_PACKAGE_NAME vorbix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vorbix developers")
set(CPACK_PACKAGE_CONTACT "The Vorbix developers <vorbix@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/engpage.htm")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no linked library names them: the SVG pictures of
# the icons, the SQLite driver of the statistics, and the desktop's tools that
# the web page launcher asks for the browser.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libqt6sql6-sqlite, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "word tile game for one or two players
Players draw lettered tiles from a bag, hold up to seven on a rack and lay
words on a 15 x 15 board with premium squares. The game checks the placement,
scores every word formed and warns about words missing from the chosen word
list (English, French or Spanish).
.
Three modes: Training (one player aims at the highest score), Classic (two
players in turn, each with a rack) and Duplicate (two players share one rack).
In Classic the second player may be the computer, at the level of a beginner,
a club player or an expert. A \"Best plays\" window gives hints and shows the
best plays of the rack. A word finder, a dictionary, saved games, high scores
and a game history come with it, and vorbix-text plays the same game from a
terminal.")
include(CPack)
