# Lays the program's data files beside the binary in the build tree.
# The help file stands in until the real help text is written; it lets the
# start-up find its start directory (it looks for a VX*.* file there).
set(VX_DATA_FILES ${CMAKE_SOURCE_DIR}/knowledge/VX100D.HLP)
set(VX_DATA_OUTPUTS)
foreach(f ${VX_DATA_FILES})
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${CMAKE_BINARY_DIR}/${name}
    DEPENDS ${f})
  list(APPEND VX_DATA_OUTPUTS ${CMAKE_BINARY_DIR}/${name})
endforeach()
add_custom_target(vx_data ALL DEPENDS ${VX_DATA_OUTPUTS})
