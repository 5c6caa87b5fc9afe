# What `cmake --install` and the package lay down, under any prefix:
#   bin/velthorix, bin/vxknow
#   share/velthorix/     the five data files (the program finds them from
#                        its own place: <exe>/../share/velthorix)
#   share/man/man1/      velthorix.1.gz, vxknow.1.gz
#   share/doc/velthorix/ README.md, LICENSE
include(GNUInstallDirs)

install(TARGETS velthorix vxknow RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VX_DATA_OUTPUTS} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/velthorix)

# Manual pages are installed compressed, as Debian keeps them.
set(VX_MAN_PAGES)
foreach(page velthorix.1 vxknow.1)
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/man/${page} > ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/man/${page}
    VERBATIM)
  list(APPEND VX_MAN_PAGES ${compressed})
endforeach()
add_custom_target(vx_man_pages ALL DEPENDS ${VX_MAN_PAGES})
install(FILES ${VX_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velthorix)
