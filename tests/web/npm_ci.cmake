# Installs the browser tests' Node packages from the committed lockfile with
# `npm ci` into FOLDER, unless the lockfile there is already the same.
#
#   cmake -DSOURCE=tests/web -DFOLDER=build/.../node -DNPM=npm -P npm_ci.cmake
file(SHA256 ${SOURCE}/package-lock.json wanted)
set(stamp ${FOLDER}/installed-lockfile.sha256)
if(EXISTS ${stamp} AND EXISTS ${FOLDER}/node_modules/puppeteer-core)
  file(READ ${stamp} installed)
  if(installed STREQUAL wanted)
    message(STATUS "puppeteer-core already installed from this lockfile")
    return()
  endif()
endif()
file(MAKE_DIRECTORY ${FOLDER})
file(COPY ${SOURCE}/package.json ${SOURCE}/package-lock.json DESTINATION ${FOLDER})
execute_process(COMMAND ${NPM} ci --no-audit --no-fund --ignore-scripts
                WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "npm ci failed")
endif()
file(WRITE ${stamp} ${wanted})
