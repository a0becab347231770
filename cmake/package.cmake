# The Debian packages of what `cmake --install` puts in place, under /usr,
# one for each install component (cmake/install.cmake): `cpack -G DEB` in the
# build folder (`make package`) leaves
#   plyrupt_<version>_<arch>.deb          the programs and their documentation;
#   libplyrupt-dev_<version>_<arch>.deb   the criteria library for C++ projects;
#   python3-plyrupt_<version>_<arch>.deb  the Python module, where it is built.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plyrupt)
set(CPACK_PACKAGE_VENDOR "PLYRUPT developers")
set(CPACK_PACKAGE_CONTACT "PLYRUPT developers <plyrupt@plyrupt.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${PLYRUPT_COMPONENTS})
# The programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Each description: its first line is the synopsis, the rest the extended
# description.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${PLYRUPT_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION science)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "failure strength of a unidirectional composite ply
plyrupt predicts the failure strength of one unidirectional ply of a
fibre-reinforced composite by the maximum stress, Tsai-Hill or Tsai-Wu
criterion, at one fibre angle or as a failure-envelope table. Its dialogue
and reports are in Spanish. plyrupt-calc gives the same numbers on the
command line as a table, CSV or JSON; plyrupt-plot draws the envelopes as an
SVG figure.")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME ${PLYRUPT_DEVELOPMENT_PACKAGE})
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SOURCE ${PLYRUPT_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
    "composite ply failure criteria for C++ (static library)
The maximum stress, Tsai-Hill and Tsai-Wu failure criteria of a
unidirectional fibre-reinforced ply, as the plyrupt programs evaluate them,
for other C++ projects: the headers, a static library and a CMake package
(find_package(plyrupt), target plyrupt::criteria).")

set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME ${PLYRUPT_PYTHON_PACKAGE})
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SOURCE ${PLYRUPT_RUNTIME_PACKAGE})
set(CPACK_DEBIAN_PYTHON_DESCRIPTION
    "composite ply failure criteria for Python 3 and numpy
The maximum stress, Tsai-Hill and Tsai-Wu failure criteria of a
unidirectional fibre-reinforced ply, as the plyrupt programs evaluate them,
over numpy arrays: strength ratios of any number of plane stress states
with their failure modes, failure envelopes, the single-angle analysis and
a table of published ply strengths. The numbers are those of the programs,
bit for bit. The package carries its own types for mypy and editors.")

# plyrupt's run-time dependencies come from its programs where
# dpkg-shlibdeps is at hand. The library is linked into the programs that
# use it, so libplyrupt-dev needs nothing at run time. The Python module is
# built for Debian's Python 3.11 and needs numpy, besides what dpkg-shlibdeps
# finds; CPack adds what it finds to the dependencies named here.
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS "python3 (>= 3.11~), python3 (<< 3.12), python3-numpy")
find_program(PLYRUPT_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PLYRUPT_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1")
  string(APPEND CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS ", libc6, libstdc++6, libgcc-s1")
endif()
include(CPack)
