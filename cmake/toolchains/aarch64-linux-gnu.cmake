# 64-bit ARM (Debian arm64), as most phones run: see scripts/cross-build.sh.
set(HF_CROSS_TRIPLET aarch64-linux-gnu)
set(HF_CROSS_PROCESSOR aarch64)
set(HF_CROSS_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
