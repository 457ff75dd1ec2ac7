# 32-bit ARM with hardware floating point (Debian armhf), as older phones run: see
# scripts/cross-build.sh.
set(HF_CROSS_TRIPLET arm-linux-gnueabihf)
set(HF_CROSS_PROCESSOR armv7l)
set(HF_CROSS_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
