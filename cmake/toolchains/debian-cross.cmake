# Shared by the cross toolchain files beside it: a Debian machine with the target's libraries
# installed through multiarch (`dpkg --add-architecture`) and Debian's cross compiler for it.
# The including file sets HF_CROSS_TRIPLET, HF_CROSS_PROCESSOR and HF_CROSS_EMULATOR.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${HF_CROSS_PROCESSOR})
set(CMAKE_C_COMPILER ${HF_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${HF_CROSS_TRIPLET}-g++)
# Packages are found in /usr/lib/<triplet>/cmake and libraries in /usr/lib/<triplet>, never the
# build machine's own.
set(CMAKE_LIBRARY_ARCHITECTURE ${HF_CROSS_TRIPLET})
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${HF_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
# Test discovery and anything else the build runs goes through user-mode emulation.
set(CMAKE_CROSSCOMPILING_EMULATOR ${HF_CROSS_EMULATOR})
