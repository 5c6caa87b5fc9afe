# The product build (the `product` preset, which `make run` and
# `make package` use) is -O2 with link-time optimisation, unused sections
# dropped, only the shared libraries the program calls linked, and the
# Debian hardening flags (cmake/DebianBuildFlags.cmake); those settings live
# in the preset. libstdc++ is a shared library there, so that a Debian
# security fix to it reaches the program.
#
# VX_STATIC_LIBSTDCXX links libstdc++ and libgcc into the program instead,
# for comparing the two in the whole-program benchmark (BesideDialog).
option(VX_STATIC_LIBSTDCXX "Link libstdc++ and libgcc into the program statically" OFF)
if(VX_STATIC_LIBSTDCXX)
  target_link_options(velthorix PRIVATE -static-libstdc++ -static-libgcc)
endif()
