# Lays the program's data files beside the binary in the build tree.
#
# HW.TBL, Q.DAT, A.DAT and M.DAT are compiled by vxknow from the knowledge
# sources in knowledge/ (questions.txt, diagnoses.txt, height_weight.txt,
# trees/*.tree). Until those sources exist the sample set of the tests
# stands in, so that the program starts. The glob below is re-checked at
# every build, so adding the sources switches over by itself.
file(GLOB VX_KNOWLEDGE_PRESENT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/knowledge/*.txt)
if(EXISTS ${CMAKE_SOURCE_DIR}/knowledge/questions.txt)
  set(VX_KNOWLEDGE_DIR ${CMAKE_SOURCE_DIR}/knowledge)
else()
  set(VX_KNOWLEDGE_DIR ${CMAKE_SOURCE_DIR}/tests/fixtures/knowledge-sample)
  message(STATUS "knowledge/questions.txt not found: building the sample knowledge set")
endif()
file(GLOB VX_KNOWLEDGE_SOURCES CONFIGURE_DEPENDS
  ${VX_KNOWLEDGE_DIR}/*.txt ${VX_KNOWLEDGE_DIR}/trees/*.tree)
set(VX_KNOWLEDGE_OUTPUTS
  ${CMAKE_BINARY_DIR}/HW.TBL ${CMAKE_BINARY_DIR}/Q.DAT
  ${CMAKE_BINARY_DIR}/A.DAT ${CMAKE_BINARY_DIR}/M.DAT)
add_custom_command(OUTPUT ${VX_KNOWLEDGE_OUTPUTS}
  COMMAND vxknow build ${VX_KNOWLEDGE_DIR} ${CMAKE_BINARY_DIR}
  DEPENDS vxknow ${VX_KNOWLEDGE_SOURCES}
  COMMENT "Compiling the knowledge in ${VX_KNOWLEDGE_DIR}"
  VERBATIM)

# The help file is copied as it is.
set(VX_DATA_FILES ${CMAKE_SOURCE_DIR}/knowledge/VX100D.HLP)
set(VX_DATA_OUTPUTS ${VX_KNOWLEDGE_OUTPUTS})
foreach(f ${VX_DATA_FILES})
  get_filename_component(name ${f} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${f} ${CMAKE_BINARY_DIR}/${name}
    DEPENDS ${f})
  list(APPEND VX_DATA_OUTPUTS ${CMAKE_BINARY_DIR}/${name})
endforeach()
add_custom_target(vx_data ALL DEPENDS ${VX_DATA_OUTPUTS})
