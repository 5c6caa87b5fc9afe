# Fails when the binary BINARY depends on curses: a shared library of
# ncurses or terminfo among its needs, or a curses function among the
# symbols it takes from outside. Run with EXPECT_CURSES=ON on a binary that
# does use curses, so that the check itself is seen to find it.
execute_process(COMMAND readelf -d --wide ${BINARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "readelf could not read ${BINARY}")
endif()
execute_process(COMMAND nm -D --undefined-only ${BINARY} OUTPUT_VARIABLE undefined RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm could not read ${BINARY}")
endif()
set(found "")
string(REGEX MATCHALL "\\[lib(ncurses|tinfo)[^]]*\\]" libraries "${dynamic}")
list(APPEND found ${libraries})
string(REGEX MATCHALL "[ \n](initscr|newterm|endwin|setupterm|wrefresh|doupdate|keypad)[@\n]" symbols
       "${undefined}")
list(APPEND found ${symbols})
if(EXPECT_CURSES AND NOT found)
  message(FATAL_ERROR "${BINARY} shows no curses, yet it draws with curses: the check is blind")
elseif(NOT EXPECT_CURSES AND found)
  string(REPLACE "\n" "" found "${found}")
  message(FATAL_ERROR "${BINARY} links curses: ${found}")
endif()
