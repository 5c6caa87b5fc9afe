# Lays the program's data files beside the binary in the build tree.
#
# The four knowledge files (DataFileNames.cmake) are compiled by vxknow from the knowledge
# sources in knowledge/ (questions.txt, diagnoses.txt, height_weight.txt,
# trees/*.tree). An incomplete knowledge/ stops the configure, naming the
# missing file: a medical program is never built on stand-in knowledge.
set(VX_KNOWLEDGE_DIR ${CMAKE_SOURCE_DIR}/knowledge)
set(KNOWLEDGE_DIR ${VX_KNOWLEDGE_DIR})
set(HELP_FILE_NAME ${VX_HELP_FILE_NAME})
include(${CMAKE_SOURCE_DIR}/cmake/check_knowledge_complete.cmake)
file(GLOB VX_KNOWLEDGE_SOURCES CONFIGURE_DEPENDS
  ${VX_KNOWLEDGE_DIR}/*.txt ${VX_KNOWLEDGE_DIR}/trees/*.tree)
list(TRANSFORM VX_KNOWLEDGE_FILE_NAMES PREPEND ${CMAKE_BINARY_DIR}/ OUTPUT_VARIABLE VX_KNOWLEDGE_OUTPUTS)
add_custom_command(OUTPUT ${VX_KNOWLEDGE_OUTPUTS}
  COMMAND vxknow build ${VX_KNOWLEDGE_DIR} ${CMAKE_BINARY_DIR}
  DEPENDS vxknow ${VX_KNOWLEDGE_SOURCES}
  COMMENT "Compiling the knowledge in ${VX_KNOWLEDGE_DIR}"
  VERBATIM)

# The help file is copied as it is.
set(VX_DATA_FILES ${VX_KNOWLEDGE_DIR}/${VX_HELP_FILE_NAME})
set(VX_DATA_OUTPUTS ${VX_KNOWLEDGE_OUTPUTS})
foreach(f ${VX_DATA_FILES})
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${CMAKE_BINARY_DIR}/${name}
    DEPENDS ${f})
  list(APPEND VX_DATA_OUTPUTS ${CMAKE_BINARY_DIR}/${name})
endforeach()
add_custom_target(vx_data ALL DEPENDS ${VX_DATA_OUTPUTS})
