# Cross-compiling for WebAssembly (wasm32-wasi) with the machine's clang 14,
# Debian's wasi-libc and its wasm32 libc++/libc++abi, linked by lld 14:
#
#   cmake -S . -B build/wasm -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake
#
# The WASI system (cmake/Platform/WASI.cmake) gives programs the .wasm suffix
# and sets WASI, which turns the tests, benchmarks and fuzzers off and leaves
# the libraries and programs. The wasm32 C++ runtime has no exceptions, so
# everything is compiled with -fno-exceptions; a fatal failure then ends the
# program from the point where it is raised.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_VERSION 1)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})

set(PLYRUPT_WASI_TRIPLE wasm32-wasi)
set(PLYRUPT_WASI_SYSROOT /usr CACHE PATH "Sysroot holding include/wasm32-wasi and lib/wasm32-wasi")

set(CMAKE_C_COMPILER clang-14)
set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_C_COMPILER_TARGET ${PLYRUPT_WASI_TRIPLE})
set(CMAKE_CXX_COMPILER_TARGET ${PLYRUPT_WASI_TRIPLE})
set(CMAKE_SYSROOT ${PLYRUPT_WASI_SYSROOT})
# wasm-ld needs an archive index that only LLVM's archiver writes for wasm
# objects.
find_program(CMAKE_AR NAMES llvm-ar-14 llvm-ar REQUIRED)
find_program(CMAKE_RANLIB NAMES llvm-ranlib-14 llvm-ranlib REQUIRED)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
set(CMAKE_C_FLAGS_INIT "")
# clang finds the linker as wasm-ld; lld 14's is the one beside clang 14.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fuse-ld=lld")

# Headers and libraries come from the sysroot only; programs (code
# generators, tools) from the build machine.
set(CMAKE_FIND_ROOT_PATH ${PLYRUPT_WASI_SYSROOT}/lib/wasm32-wasi ${PLYRUPT_WASI_SYSROOT}/include/wasm32-wasi)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
