# What `cmake --install` puts under the prefix, in components that
# cmake/package.cmake turns into Debian packages:
#   Runtime      the programs, their man pages, the README and docs/;
#   Development  the criteria library with its headers and the CMake package
#                that finds it;
#   Python       the Python package plyrupt with its types, where it is built.
# Each package's documentation folder holds the copyright file and the
# changelog. Every install() below names its component.
include(CMakePackageConfigHelpers)

set(PLYRUPT_RUNTIME_PACKAGE plyrupt)
set(PLYRUPT_DEVELOPMENT_PACKAGE libplyrupt-dev)
set(PLYRUPT_PYTHON_PACKAGE python3-plyrupt)
set(PLYRUPT_COMPONENTS Runtime Development)
if(TARGET plyrupt_python)
  list(APPEND PLYRUPT_COMPONENTS Python)
endif()

# The programs, each with its man page man/<program>.1.
set(PLYRUPT_PROGRAMS plyrupt plyrupt-plot plyrupt-calc)

# Man pages and the changelog are installed as `gzip -9n` makes them: no
# file name or time stamp inside, so the same text gives the same bytes.
find_program(PLYRUPT_GZIP gzip REQUIRED)
set(PLYRUPT_GZIPPED_DIR ${PROJECT_BINARY_DIR}/gzipped)
set(PLYRUPT_GZIPPED_FILES)
function(plyrupt_gzip source name)
  set(plain ${PLYRUPT_GZIPPED_DIR}/${name})
  add_custom_command(OUTPUT ${plain}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
    COMMAND ${PLYRUPT_GZIP} -9nf ${plain}
    DEPENDS ${source}
    VERBATIM)
  set(PLYRUPT_GZIPPED_FILES ${PLYRUPT_GZIPPED_FILES} ${plain}.gz PARENT_SCOPE)
endfunction()

foreach(program IN LISTS PLYRUPT_PROGRAMS)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT Runtime)
  plyrupt_gzip(${PROJECT_SOURCE_DIR}/man/${program}.1 ${program}.1)
  install(FILES ${PLYRUPT_GZIPPED_DIR}/${program}.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT Runtime)
endforeach()

set(PLYRUPT_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
plyrupt_gzip(${PLYRUPT_DEBIAN_DIR}/changelog changelog)

# Everything `cmake --install` takes from the build tree (`make release`
# builds this target).
add_custom_target(plyrupt_installable ALL DEPENDS ${PLYRUPT_GZIPPED_FILES})
add_dependencies(plyrupt_installable plyrupt_criteria ${PLYRUPT_PROGRAMS})
if(TARGET plyrupt_python)
  add_dependencies(plyrupt_installable plyrupt_python)
endif()

# The page (`make web`), as the WebAssembly build beside this one writes it;
# left out where the WASI toolchain is missing.
if(PLYRUPT_WASM_FOUND)
  install(FILES ${PLYRUPT_WASM_BUILD_DIR}/plyrupt.html
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/${PLYRUPT_RUNTIME_PACKAGE} COMPONENT Runtime)
  add_dependencies(plyrupt_installable plyrupt_wasm)
endif()

# The README links docs/ beside itself, so docs/ goes in below it.
set(PLYRUPT_RUNTIME_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PLYRUPT_RUNTIME_PACKAGE})
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${PLYRUPT_RUNTIME_DOCDIR}
        COMPONENT Runtime)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${PLYRUPT_RUNTIME_DOCDIR}/docs
        COMPONENT Runtime)

foreach(component IN LISTS PLYRUPT_COMPONENTS)
  string(TOUPPER ${component} upper)
  install(FILES ${PLYRUPT_DEBIAN_DIR}/copyright ${PLYRUPT_GZIPPED_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PLYRUPT_${upper}_PACKAGE}
          COMPONENT ${component})
endforeach()

# The public headers, included as <plyrupt/criteria.h>,
# <plyrupt/laminate.h>, <plyrupt/result.h> and <plyrupt/version.h> (the
# version written into the build tree); the criteria and laminate libraries.
set(PLYRUPT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/plyrupt)
install(TARGETS plyrupt_criteria plyrupt_laminate EXPORT plyruptTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(FILES ${PROJECT_SOURCE_DIR}/include/plyrupt/criteria.h
              ${PROJECT_SOURCE_DIR}/include/plyrupt/laminate.h
              ${PROJECT_SOURCE_DIR}/include/plyrupt/result.h
              ${PROJECT_SOURCE_DIR}/include/plyrupt/export.h
              ${PROJECT_BINARY_DIR}/include/plyrupt/version.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/plyrupt COMPONENT Development)
install(EXPORT plyruptTargets NAMESPACE plyrupt:: DESTINATION ${PLYRUPT_CMAKE_DIR}
        COMPONENT Development)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/plyruptConfig.cmake.in
  ${PROJECT_BINARY_DIR}/plyruptConfig.cmake
  INSTALL_DESTINATION ${PLYRUPT_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/plyruptConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/plyruptConfig.cmake
              ${PROJECT_BINARY_DIR}/plyruptConfigVersion.cmake
        DESTINATION ${PLYRUPT_CMAKE_DIR} COMPONENT Development)

# The package plyrupt where Debian's python3 looks for the modules of its
# packages: the extension plyrupt._core, the package's Python files, the
# extension's type stub and py.typed, which tells type checkers that the
# package's types are to be read (PEP 561).
if(TARGET plyrupt_python)
  set(PLYRUPT_PYTHON_DIR lib/python3/dist-packages/plyrupt)
  install(TARGETS plyrupt_python LIBRARY DESTINATION ${PLYRUPT_PYTHON_DIR} COMPONENT Python)
  list(TRANSFORM PLYRUPT_PYTHON_PACKAGE_FILES PREPEND ${PROJECT_SOURCE_DIR}/python/plyrupt/
       OUTPUT_VARIABLE package_files)
  install(FILES ${package_files} DESTINATION ${PLYRUPT_PYTHON_DIR} COMPONENT Python)
endif()
