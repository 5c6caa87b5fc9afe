# Stops with an error naming the first file missing from the knowledge
# sources in KNOWLEDGE_DIR: a medical program is never built on stand-in
# knowledge. Included by DataFiles.cmake at configure time, and run as a
# script by the tests:
#   cmake -DKNOWLEDGE_DIR=<dir> -DHELP_FILE_NAME=<name> -P check_knowledge_complete.cmake
foreach(source questions.txt diagnoses.txt height_weight.txt rules.txt ${HELP_FILE_NAME})
  if(NOT EXISTS ${KNOWLEDGE_DIR}/${source})
    message(FATAL_ERROR "The knowledge is incomplete: ${KNOWLEDGE_DIR}/${source} is missing")
  endif()
endforeach()
file(GLOB trees ${KNOWLEDGE_DIR}/trees/*.tree)
if(NOT trees)
  message(FATAL_ERROR "The knowledge is incomplete: no ${KNOWLEDGE_DIR}/trees/*.tree")
endif()
