# Checks the build step that computes the help topic positions
# (cmake/compute_help_offsets.cmake) on small help files made here:
#   cmake -DSCRIPT=<compute script> -DWORK_DIR=<scratch dir> -P help_offsets_test.cmake
# Any failed check ends the run with an error.
cmake_minimum_required(VERSION 3.21)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# Runs the step on `content`; sets rc, err and list (the written output's
# numbers, as a CMake list) in the caller.
function(compute name content)
  file(WRITE "${WORK_DIR}/${name}.HLP" "${content}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DHELP_FILE=${WORK_DIR}/${name}.HLP
            -DOUTPUT=${WORK_DIR}/${name}.inc -P ${SCRIPT}
    RESULT_VARIABLE result ERROR_VARIABLE error OUTPUT_QUIET)
  set(numbers "")
  if(EXISTS "${WORK_DIR}/${name}.inc")
    file(STRINGS "${WORK_DIR}/${name}.inc" lines REGEX "^[0-9]")
    string(REPLACE ", " ";" numbers "${lines}")
  endif()
  string(REGEX REPLACE "[ \n]+" " " error "${error}")  # messages come wrapped
  set(rc "${result}" PARENT_SCOPE)
  set(err "${error}" PARENT_SCOPE)
  set(list "${numbers}" PARENT_SCOPE)
endfunction()

function(expect_refused name content message)
  compute(${name} "${content}")
  if(rc EQUAL 0)
    message(FATAL_ERROR "${name}: the help file was accepted")
  endif()
  if(NOT err MATCHES "${message}")
    message(FATAL_ERROR "${name}: expected \"${message}\", got: ${err}")
  endif()
endfunction()

set(topic "Title\r\nN0\r\n{*\r\n")

# Positions are 1-based and point at the title line after each marker; a
# marker at the very start counts, "@topic" inside a line does not, LF-only
# line ends work, and absent topics are 0.
set(first "@topic 0\r\n")                          # 10 bytes: topic 0 at 11
set(between "see @topic 9 here\r\n")               # 19 bytes
set(second "@topic 34\n")                          # 10 bytes
string(LENGTH "${first}${topic}${between}${second}" before_34)
math(EXPR at_34 "${before_34} + 1")
compute(good "${first}${topic}${between}${second}${topic}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "good: refused: ${err}")
endif()
list(LENGTH list count)
list(GET list 0 at0)
list(GET list 9 at9)
list(GET list 34 got34)
if(NOT count EQUAL 35 OR NOT at0 EQUAL 11 OR NOT at9 EQUAL 0 OR NOT got34 EQUAL at_34)
  message(FATAL_ERROR "good: got ${list}; expected 35 numbers, 11 first, ${at_34} last")
endif()

expect_refused(duplicate "@topic 2\r\n${topic}@topic 2\r\n${topic}" "topic 2 is marked twice")
expect_refused(outside "@topic 35\r\n${topic}" "outside 0-34")
expect_refused(no_number "@topic x\r\n${topic}" "needs a number")
expect_refused(no_title "${topic}@topic 4\r\n" "no title line")

string(REPEAT "x" 32800 filler)
expect_refused(too_far "${filler}\r\n@topic 1\r\n${topic}" "past the last position")
# The last position that fits is accepted.
string(REPEAT "x" 32754 filler)                     # + CR LF + 10-byte marker line
compute(just_fits "${filler}\r\n@topic 1\r\n${topic}")
list(GET list 1 at1)
if(NOT rc EQUAL 0 OR NOT at1 EQUAL 32767)
  message(FATAL_ERROR "just_fits: rc ${rc}, position ${at1}: ${err}")
endif()
