# The help topics' positions are computed from the help file at build time
# and compiled into the program (src/help/help_topic_offsets.h), so they can
# never drift from the file that is laid beside the binary.
set(VX_HELP_FILE ${CMAKE_SOURCE_DIR}/knowledge/${VX_HELP_FILE_NAME})
set(VX_HELP_OFFSETS ${CMAKE_BINARY_DIR}/generated/help/help_topic_offsets.inc)
add_custom_command(OUTPUT ${VX_HELP_OFFSETS}
  COMMAND ${CMAKE_COMMAND} -DHELP_FILE=${VX_HELP_FILE} -DOUTPUT=${VX_HELP_OFFSETS}
          -P ${CMAKE_SOURCE_DIR}/cmake/compute_help_offsets.cmake
  DEPENDS ${VX_HELP_FILE} ${CMAKE_SOURCE_DIR}/cmake/compute_help_offsets.cmake
  COMMENT "Computing the help topic positions of ${VX_HELP_FILE_NAME}")
add_custom_target(vx_help_offsets DEPENDS ${VX_HELP_OFFSETS})
add_dependencies(vx_help vx_help_offsets)
