# What `cmake --install` and the package lay down, under any prefix:
#   bin/velthorix, bin/vxknow
#   share/velthorix/     the five data files (the program finds them from
#                        its own place: <exe>/../share/velthorix)
#   share/man/man1/      velthorix.1.gz, vxknow.1.gz
#   share/doc/velthorix/ copyright (machine-readable), changelog.gz and
#                        README.Debian, the short guide for installed users
include(GNUInstallDirs)

install(TARGETS velthorix vxknow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VX_DATA_OUTPUTS} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/velthorix)

# Who answers for the package (its Maintainer and the changelog's
# signature). The project has no mailbox of its own yet: the default is a
# reserved name (RFC 6761 .invalid) that can reach no one else, until a
# real project address is given here.
set(VX_PACKAGE_MAINTAINER "Velthorix developers <velthorix@velthorix.invalid>"
    CACHE STRING "The package's Maintainer: the project, not a person")

# Manual pages and the changelog take the version and date from
# CMakeLists.txt, and are installed compressed, as Debian keeps them.
execute_process(COMMAND date -u -R -d ${VX_RELEASE_DATE}
  OUTPUT_VARIABLE VX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
function(vx_compressed_doc source name out)
  configure_file(${source} ${CMAKE_BINARY_DIR}/doc/${name} @ONLY)
  set(compressed ${CMAKE_BINARY_DIR}/doc/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND gzip -9n -c ${CMAKE_BINARY_DIR}/doc/${name} > ${compressed}
    DEPENDS ${CMAKE_BINARY_DIR}/doc/${name}
    VERBATIM)
  set(${out} ${compressed} PARENT_SCOPE)
endfunction()

set(VX_MAN_PAGES)
foreach(page velthorix.1 vxknow.1)
  vx_compressed_doc(${CMAKE_SOURCE_DIR}/man/${page} ${page} compressed)
  list(APPEND VX_MAN_PAGES ${compressed})
endforeach()
vx_compressed_doc(${CMAKE_SOURCE_DIR}/packaging/changelog.in changelog VX_CHANGELOG)
add_custom_target(vx_installed_docs ALL DEPENDS ${VX_MAN_PAGES} ${VX_CHANGELOG})
install(FILES ${VX_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${VX_CHANGELOG} ${CMAKE_SOURCE_DIR}/packaging/copyright
              ${CMAKE_SOURCE_DIR}/packaging/README.Debian
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velthorix)
