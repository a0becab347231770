# What `cmake --install` puts under the prefix: the programs in bin/,
# their man pages, the README, and the criteria library with its headers
# and the CMake package that finds it.
include(CMakePackageConfigHelpers)

install(TARGETS plyrupt RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/man/plyrupt.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(TARGET plyrupt-plot)
  install(TARGETS plyrupt-plot RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/man/plyrupt-plot.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
if(TARGET plyrupt-calc)
  install(TARGETS plyrupt-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/man/plyrupt-calc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The public header, included as <plyrupt/criteria.h>.
set(PLYRUPT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/plyrupt)
install(TARGETS plyrupt_criteria EXPORT plyruptTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/plyrupt/criteria.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/plyrupt)
install(EXPORT plyruptTargets NAMESPACE plyrupt:: DESTINATION ${PLYRUPT_CMAKE_DIR})

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/plyruptConfig.cmake.in
  ${PROJECT_BINARY_DIR}/plyruptConfig.cmake
  INSTALL_DESTINATION ${PLYRUPT_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/plyruptConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/plyruptConfig.cmake
              ${PROJECT_BINARY_DIR}/plyruptConfigVersion.cmake
        DESTINATION ${PLYRUPT_CMAKE_DIR})
