# MPFR (Debian libmpfr-dev), for the proof and the tests of the library's
# own sine and cosine: the imported target MPFR::MPFR when it is installed.
# Nothing the programs need depends on it.
find_path(MPFR_INCLUDE_DIR mpfr.h)
find_library(MPFR_LIBRARY mpfr)
find_library(GMP_LIBRARY gmp)
if(MPFR_INCLUDE_DIR AND MPFR_LIBRARY AND GMP_LIBRARY)
  add_library(MPFR::MPFR UNKNOWN IMPORTED)
  set_target_properties(MPFR::MPFR PROPERTIES
    IMPORTED_LOCATION ${MPFR_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${MPFR_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES ${GMP_LIBRARY})
  message(STATUS "MPFR: ${MPFR_LIBRARY}")
else()
  message(STATUS "MPFR not found (Debian libmpfr-dev): no sine and cosine proof")
endif()
