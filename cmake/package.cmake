# The Debian package of everything `cmake --install` puts in place, under
# /usr: `cpack -G DEB` in the build folder (`make package`).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plyrupt)
set(CPACK_PACKAGE_VENDOR "PLYRUPT developers")
set(CPACK_PACKAGE_CONTACT "PLYRUPT developers <plyrupt@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "failure strength of a unidirectional composite ply")
set(CPACK_PACKAGE_DESCRIPTION
    "plyrupt predicts the failure strength of one unidirectional ply of a
fibre-reinforced composite by the maximum stress, Tsai-Hill or Tsai-Wu
criterion, at one fibre angle or as a failure-envelope table; plyrupt-plot
draws the envelopes as an SVG figure. The criteria are also installed as a
static library with a CMake package (find_package(plyrupt), plyrupt::criteria).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The run-time dependencies come from the programs themselves where
# dpkg-shlibdeps is at hand.
find_program(PLYRUPT_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PLYRUPT_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
endif()
include(CPack)
