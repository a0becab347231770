# The WebAssembly build beside a native one, for the tests that run it and
# the page the package installs: a second configure of this source tree by
# the wasm preset into <build>/wasm, built with the native build's
# installable files and tests (target plyrupt_wasm; `make run` leaves it
# out), where the WASI toolchain is installed and PLYRUPT_WASM_TESTS is on.
# Sets
#   PLYRUPT_WASM_FOUND      whether the toolchain is there and the build made;
#   PLYRUPT_WASM_MISSING    otherwise, what is missing, for the skip message;
#   PLYRUPT_WASM_PACKAGES   the Debian packages that bring the toolchain;
#   PLYRUPT_WASM_BUILD_DIR  the wasm build folder (programs as <name>.wasm,
#                           with the tests' helper programs of tests/wasm).
set(PLYRUPT_WASM_PACKAGES
    "wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 lld-14 llvm-14")
set(PLYRUPT_WASM_BUILD_DIR ${PROJECT_BINARY_DIR}/wasm)
set(PLYRUPT_WASM_MISSING "")
option(PLYRUPT_WASM_TESTS "Build the WebAssembly programs with the tests, and run them" ON)
if(NOT PLYRUPT_WASM_TESTS)
  set(PLYRUPT_WASM_MISSING " (PLYRUPT_WASM_TESTS is OFF)")
endif()

find_program(PLYRUPT_WASM_CLANG clang++-14)
find_program(PLYRUPT_WASM_LINKER NAMES wasm-ld-14 wasm-ld)
find_program(PLYRUPT_WASM_ARCHIVER NAMES llvm-ar-14 llvm-ar)
foreach(tool IN ITEMS PLYRUPT_WASM_CLANG PLYRUPT_WASM_LINKER PLYRUPT_WASM_ARCHIVER)
  if(NOT ${tool})
    string(APPEND PLYRUPT_WASM_MISSING " ${tool}")
  endif()
endforeach()
file(GLOB PLYRUPT_WASM_BUILTINS
     /usr/lib/llvm-14/lib/clang/*/lib/wasi/libclang_rt.builtins-wasm32.a)
foreach(library IN ITEMS /usr/lib/wasm32-wasi/libc.a /usr/lib/wasm32-wasi/libc++.a
                         /usr/lib/wasm32-wasi/libc++abi.a)
  if(NOT EXISTS ${library})
    string(APPEND PLYRUPT_WASM_MISSING " ${library}")
  endif()
endforeach()
if(NOT PLYRUPT_WASM_BUILTINS)
  string(APPEND PLYRUPT_WASM_MISSING " libclang_rt.builtins-wasm32.a")
endif()

if(PLYRUPT_WASM_MISSING STREQUAL "")
  set(PLYRUPT_WASM_FOUND ON)
  include(ExternalProject)
  # Configured by the wasm preset of CMakePresets.json, the one recipe of
  # `make wasm` and `make web` too, so the page the package installs is the
  # page `make web` writes. Built with every native build; make stops there
  # when the sources do not build for wasm32-wasi. The warnings are errors as
  # in the native build, and the tests' helper programs come with the tests.
  ExternalProject_Add(plyrupt_wasm
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PLYRUPT_WASM_BUILD_DIR}
    CONFIGURE_COMMAND
      ${CMAKE_COMMAND} --preset wasm -S <SOURCE_DIR> -B <BINARY_DIR> "-G${CMAKE_GENERATOR}"
        -DPLYRUPT_WERROR=${PLYRUPT_WERROR}
        -DPLYRUPT_WASM_TEST_PROGRAMS=${PLYRUPT_BUILD_TESTS}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)
else()
  set(PLYRUPT_WASM_FOUND OFF)
  message(STATUS "WASI toolchain not found (missing:${PLYRUPT_WASM_MISSING}): "
                 "the WebAssembly build and its tests are skipped")
endif()
