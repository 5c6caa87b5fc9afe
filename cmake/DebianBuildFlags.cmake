# The hardening flags of a Debian package build, as dpkg-buildflags gives
# them with every hardening feature on: stack protector (strong),
# _FORTIFY_SOURCE=2, format-string checks, a read-only relocation table
# bound at start (relro, now). GCC on Debian builds position-independent
# executables (PIE) by default, so no flag asks for it.
#
# Only the hardening flags are taken: the optimisation level and debug
# information stay the build type's, and the file-prefix map (made of the
# directory dpkg-buildflags happens to run in) is left out.
option(VX_DEBIAN_BUILD_FLAGS "Build with the hardening flags dpkg-buildflags gives" OFF)
if(NOT VX_DEBIAN_BUILD_FLAGS)
  return()
endif()

find_program(VX_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT VX_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "VX_DEBIAN_BUILD_FLAGS needs dpkg-buildflags (Debian package dpkg-dev)")
endif()

function(vx_dpkg_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${VX_DPKG_BUILDFLAGS} --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^(-g|-O[0-9s]?|-ffile-prefix-map=.*)$")
  list(JOIN flags " " flags)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

vx_dpkg_buildflags(CPPFLAGS VX_DPKG_CPPFLAGS)
vx_dpkg_buildflags(CXXFLAGS VX_DPKG_CXXFLAGS)
vx_dpkg_buildflags(LDFLAGS VX_DPKG_LDFLAGS)
message(STATUS "Debian build flags: ${VX_DPKG_CPPFLAGS} ${VX_DPKG_CXXFLAGS} | ${VX_DPKG_LDFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${VX_DPKG_CPPFLAGS} ${VX_DPKG_CXXFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${VX_DPKG_LDFLAGS}")
