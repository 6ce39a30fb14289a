# SPDX-License-Identifier: MIT
# The metainfo with the screenshot of a run, for a build that knows where the pictures of
# docs/ are published: the entry gives the picture's own width and height, read from its PNG
# header, and the address URL/NAME. Without such an address the metainfo has no screenshot.
#   korvane_metainfo_with_screenshot(IN OUT URL PICTURE)
# or, as a script: cmake -DIN=... -DOUT=... -DURL=... -DPICTURE=... -P metainfo_screenshot.cmake
function(korvane_metainfo_with_screenshot in out url picture)
  file(READ "${picture}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${picture} is not a PNG")
  endif()
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  get_filename_component(name "${picture}" NAME)
  string(REGEX REPLACE "/+$" "" address "${url}")
  string(APPEND address "/${name}")
  set(entry "  <screenshots>
    <screenshot type=\"default\">
      <caption>A run waits for the value of a variable, with the Watch and the message log</caption>
      <image type=\"source\" width=\"${width}\" height=\"${height}\">${address}</image>
    </screenshot>
  </screenshots>
")
  file(READ "${in}" metainfo)
  string(REPLACE "  <provides>" "${entry}  <provides>" metainfo "${metainfo}")
  file(WRITE "${out}" "${metainfo}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND DEFINED IN)
  korvane_metainfo_with_screenshot("${IN}" "${OUT}" "${URL}" "${PICTURE}")
endif()
