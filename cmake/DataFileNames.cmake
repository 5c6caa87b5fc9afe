# The names of the program's five data files: defined here once, for the
# build (DataFiles.cmake, HelpTopicOffsets.cmake) and, through the generated
# header os/data_file_names.h, for the program and vxknow.
set(VX_HEIGHT_WEIGHT_FILE HW.TBL)
set(VX_QUESTION_FILE Q.DAT)
set(VX_DIAGNOSIS_FILE A.DAT)
set(VX_NODE_FILE M.DAT)
set(VX_HELP_FILE_NAME VX100D.HLP)
set(VX_KNOWLEDGE_FILE_NAMES
  ${VX_HEIGHT_WEIGHT_FILE} ${VX_QUESTION_FILE} ${VX_DIAGNOSIS_FILE} ${VX_NODE_FILE})

set(VX_DATA_FILE_NAMES_ROOT ${CMAKE_BINARY_DIR}/generated-os)
configure_file(${CMAKE_SOURCE_DIR}/cmake/data_file_names.h.in
  ${VX_DATA_FILE_NAMES_ROOT}/os/data_file_names.h @ONLY)
