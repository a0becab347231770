# Writes the page: one HTML file holding its style, its script and the
# WebAssembly module (base64), so that it works opened from disk, offline.
#
#   cmake -DPAGE_DIR=src/web/page -DMODULE=plyrupt-page.wasm -DOUTPUT=plyrupt.html -P assemble_page.cmake
foreach(variable PAGE_DIR MODULE OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "assemble_page.cmake needs -D${variable}=...")
  endif()
endforeach()

file(READ "${PAGE_DIR}/plyrupt.html" page)
file(READ "${PAGE_DIR}/page.css" style)
file(READ "${PAGE_DIR}/page.js" script)
execute_process(COMMAND base64 -w 0 "${MODULE}" OUTPUT_VARIABLE module RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "base64 could not encode ${MODULE}")
endif()
string(STRIP "${module}" module)

string(REPLACE "@PLYRUPT_MODULE@" "${module}" script "${script}")
string(REPLACE "/*@STYLE@*/" "${style}" page "${page}")
string(REPLACE "/*@SCRIPT@*/" "${script}" page "${page}")
file(WRITE "${OUTPUT}.tmp" "${page}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
