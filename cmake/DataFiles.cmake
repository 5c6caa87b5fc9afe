# Lays the program's data files beside the binary in the build tree.
#
# HW.TBL, Q.DAT, A.DAT and M.DAT are compiled by vxknow from the knowledge
# sources in knowledge/ (questions.txt, diagnoses.txt, height_weight.txt,
# trees/*.tree). An incomplete knowledge/ stops the configure, naming the
# missing file: a medical program is never built on stand-in knowledge.
set(VX_KNOWLEDGE_DIR ${CMAKE_SOURCE_DIR}/knowledge)
foreach(source questions.txt diagnoses.txt height_weight.txt rules.txt VX100D.HLP)
  if(NOT EXISTS ${VX_KNOWLEDGE_DIR}/${source})
    message(FATAL_ERROR "The knowledge is incomplete: ${VX_KNOWLEDGE_DIR}/${source} is missing")
  endif()
endforeach()
file(GLOB VX_KNOWLEDGE_TREES ${VX_KNOWLEDGE_DIR}/trees/*.tree)
if(NOT VX_KNOWLEDGE_TREES)
  message(FATAL_ERROR "The knowledge is incomplete: no ${VX_KNOWLEDGE_DIR}/trees/*.tree")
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
