# The Debian package of an installation: `cpack -G DEB` in the build folder.
# Installs under /usr; the shared libraries the programs link decide the
# dependencies (dpkg-shlibdeps).
set(TAVISKO_PACKAGE_MAINTAINER "Orvane <orvane@example.com>"
  CACHE STRING "Maintainer named in the Debian package")

set(CPACK_PACKAGE_NAME tavisko)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "CSS style block editor for authors of web pages")
set(CPACK_PACKAGE_DESCRIPTION
  "In one Japanese window of eight tabs you choose how body text, links, tables, \
the page background, scroll bars, spacing and the page border should look; \
Tavisko writes the matching CSS style block or a plain CSS file and previews it \
on a sample page. tavisko-css makes the same from a .tavisko settings file.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.com/orvane/")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVISKO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION web)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TAVISKO_BUILD_GUI)
  # Qt's Japanese dialog texts and a Japanese font for the window. (The web
  # view's helper process, libqt6webenginecore6-bin, comes with the shared
  # libraries' dependencies.)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-ipafont-gothic")
  # The window gives a font a second name in Qt's platform font database,
  # an interface that holds only within one Qt release.
  find_package(Qt6 REQUIRED COMPONENTS Core)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-base-abi (= ${Qt6Core_VERSION})")
endif()

include(CPack)
