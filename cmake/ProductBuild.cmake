# The product build (the `product` preset, which `make run` and
# `make package` use) is -O2 with link-time optimisation, unused sections
# dropped and only the shared libraries the program calls linked; those
# flags live in the preset. Here: libstdc++ linked into the program itself,
# when VX_STATIC_LIBSTDCXX is on, as the product preset has it: side by side
# in the whole-program benchmark (BesideDialog) that took the peak memory at
# the first screen from 4.7 MB to 3.7 MB and the time to it from 3.9 ms to
# 3.8 ms.
option(VX_STATIC_LIBSTDCXX "Link libstdc++ and libgcc into the program statically" OFF)
if(VX_STATIC_LIBSTDCXX)
  target_link_options(velthorix PRIVATE -static-libstdc++ -static-libgcc)
endif()
