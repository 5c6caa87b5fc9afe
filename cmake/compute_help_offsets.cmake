# Computes the position of every help topic in the help file, for the table
# compiled into the program. Run as a script:
#   cmake -DHELP_FILE=<help file> -DOUTPUT=<list to write> -P compute_help_offsets.cmake
#
# In the help file each topic's title line follows a marker line
# "@topic N" (N = 0-34). The viewer never reads the marker: it seeks
# straight to the title line. The position written for topic N is the
# 1-based byte position of the first byte of its title line; topics with no
# marker get 0. The output is the 35 numbers, comma-separated, in topic
# order. It is rewritten only when it changes, so a help text edit that
# moves nothing recompiles nothing.
cmake_minimum_required(VERSION 3.21)

set(kTopics 35)
# A topic's position is a signed 16-bit number in the help format (the
# table compiled in holds int), so a topic must start by byte 32767.
set(kLastPosition 32767)

file(READ "${HELP_FILE}" hex HEX)
string(LENGTH "${hex}" hex_length)

# The marker "@topic " in hex, found at the start of the file or after a
# line feed.
set(marker "40746f70696320")
string(LENGTH "${marker}" marker_length)

foreach(n RANGE 0 34)
  set(position_${n} 0)
endforeach()

# Hex offsets of every marker that starts a line.
set(starts)
if(hex MATCHES "^${marker}")
  list(APPEND starts 0)
endif()
set(from 0)
while(TRUE)
  string(SUBSTRING "${hex}" ${from} -1 rest)
  string(FIND "${rest}" "0a${marker}" at)
  if(at EQUAL -1)
    break()
  endif()
  math(EXPR found "${from} + ${at}")
  math(EXPR parity "${found} % 2")
  if(parity EQUAL 0)  # a whole byte, not two half bytes that look alike
    math(EXPR start "${found} + 2")
    list(APPEND starts ${start})
  endif()
  math(EXPR from "${found} + 1")
endwhile()

foreach(start IN LISTS starts)
  # The topic number: decimal digits up to the line end.
  math(EXPR cursor "${start} + ${marker_length}")
  set(number "")
  while(cursor LESS hex_length)
    string(SUBSTRING "${hex}" ${cursor} 2 byte)
    if(byte STREQUAL "0d" OR byte STREQUAL "0a")
      break()
    endif()
    if(NOT byte MATCHES "^3[0-9]$")
      string(SUBSTRING "${hex}" ${start} 40 shown)
      message(FATAL_ERROR "${HELP_FILE}: a topic marker needs a number (bytes ${shown})")
    endif()
    string(SUBSTRING "${byte}" 1 1 digit)
    string(APPEND number "${digit}")
    math(EXPR cursor "${cursor} + 2")
  endwhile()
  if(number STREQUAL "" OR number GREATER_EQUAL kTopics)
    message(FATAL_ERROR "${HELP_FILE}: topic marker \"@topic ${number}\" outside 0-34")
  endif()
  math(EXPR number "${number}")  # drops leading zeros
  if(NOT position_${number} EQUAL 0)
    message(FATAL_ERROR "${HELP_FILE}: topic ${number} is marked twice")
  endif()
  # Past the line end (CR LF or LF) to the title line.
  string(SUBSTRING "${hex}" ${cursor} 2 byte)
  if(byte STREQUAL "0d")
    math(EXPR cursor "${cursor} + 2")
    string(SUBSTRING "${hex}" ${cursor} 2 byte)
  endif()
  if(NOT byte STREQUAL "0a")
    message(FATAL_ERROR "${HELP_FILE}: topic ${number} has no title line after its marker")
  endif()
  math(EXPR cursor "${cursor} + 2")
  if(cursor GREATER_EQUAL hex_length)
    message(FATAL_ERROR "${HELP_FILE}: topic ${number} has no title line after its marker")
  endif()
  math(EXPR position "${cursor} / 2 + 1")
  if(position GREATER kLastPosition)
    message(FATAL_ERROR "${HELP_FILE}: topic ${number} starts at byte ${position}, "
                        "past the last position the table can hold (${kLastPosition})")
  endif()
  set(position_${number} ${position})
endforeach()

set(values)
foreach(n RANGE 0 34)
  list(APPEND values ${position_${n}})
endforeach()
list(JOIN values ", " text)
set(text "// Generated from ${HELP_FILE}; do not edit.\n${text}\n")

set(previous "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" previous)
endif()
if(NOT previous STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
