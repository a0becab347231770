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

# The base64 text of the bytes that `hex` spells (two digits a byte), as a
# Content-Security-Policy source names a hash.
function(base64_of_hex hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(text "")
  set(at 0)
  while(at LESS length)
    math(EXPR left "${length} - ${at}")
    if(left GREATER 6)
      set(left 6)
    endif()
    string(SUBSTRING "${hex}" ${at} ${left} group)
    # Pad the group to three bytes; the padded bytes become '=' below.
    math(EXPR missing "(6 - ${left}) / 2")
    string(REPEAT "00" ${missing} padding)
    math(EXPR value "0x${group}${padding}")
    foreach(shift 18 12 6 0)
      math(EXPR index "(${value} >> ${shift}) & 63")
      string(SUBSTRING "${alphabet}" ${index} 1 digit)
      string(APPEND text "${digit}")
    endforeach()
    if(missing GREATER 0)
      string(LENGTH "${text}" kept)
      math(EXPR kept "${kept} - ${missing}")
      string(SUBSTRING "${text}" 0 ${kept} text)
      string(REPEAT "=" ${missing} equals)
      string(APPEND text "${equals}")
    endif()
    math(EXPR at "${at} + 6")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The script's whole-line comments stay in the source: the page is one file
# every visitor loads, and they are a tenth of the script.
string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" script "${script}")
string(REPLACE "@PLYRUPT_MODULE@" "${module}" script "${script}")
string(REPLACE "/*@STYLE@*/" "${style}" page "${page}")
# The policy lets the page's one inline script run by its hash, and no other
# script: no inline handler, nothing injected.
string(FIND "${page}" "<script>" script_start)
string(FIND "${page}" "</script>" script_end)
math(EXPR script_start "${script_start} + 8")
math(EXPR script_length "${script_end} - ${script_start}")
string(SUBSTRING "${page}" ${script_start} ${script_length} script_element)
string(REPLACE "/*@SCRIPT@*/" "${script}" script_element "${script_element}")
string(SHA256 script_hash "${script_element}")
base64_of_hex("${script_hash}" script_hash_base64)
string(REPLACE "@SCRIPT_HASH@" "sha256-${script_hash_base64}" page "${page}")
string(REPLACE "/*@SCRIPT@*/" "${script}" page "${page}")
file(WRITE "${OUTPUT}.tmp" "${page}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
