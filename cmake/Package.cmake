# The Debian package: `cpack` in a build tree (`make package` uses the
# product build) gives velthorix_<version>_<arch>.deb of what Install.cmake
# lays down, under /usr. Its library dependencies are found by
# dpkg-shlibdeps; the print spooler's client is recommended, since the
# program runs without it and only printing needs it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velthorix)
set(CPACK_PACKAGE_VERSION ${VX_VERSION})
set(CPACK_PACKAGE_VENDOR "The Velthorix authors")
set(CPACK_PACKAGE_CONTACT "${VX_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode medical interrogation program")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "An interactive medical interrogation program for one operator on an 80 x 25\n"
  "screen in any terminal. It gives possible diagnoses for discussion with a\n"
  "doctor, never a diagnosis.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
# Directories 0755 and files 0644/0755 whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS cups-client)
include(CPack)
