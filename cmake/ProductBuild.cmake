# The product build (the `product` preset, which `make run` and
# `make package` use) is -O2 with link-time optimisation, unused sections
# dropped and only the shared libraries the program calls linked; those
# flags live in the preset. Here: libstdc++ linked into the program itself,
# when VX_STATIC_LIBSTDCXX is on.
option(VX_STATIC_LIBSTDCXX "Link libstdc++ and libgcc into the program statically" OFF)
if(VX_STATIC_LIBSTDCXX)
  target_link_options(velthorix PRIVATE -static-libstdc++ -static-libgcc)
endif()
