# SPDX-License-Identifier: MIT
# Installs the build tree into a fresh folder and checks that the desktop finds what it needs
# there: the two programs, the menu entry, the icons and the type of ".kvn" files.
# Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P install_check.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected bin/korvane bin/korvane-cli share/applications/korvane.desktop
    share/mime/packages/korvane.xml share/icons/hicolor/scalable/apps/korvane.svg
    share/metainfo/org.example.korvane.metainfo.xml share/man/man1/korvane.1
    share/man/man1/korvane-cli.1 share/bash-completion/completions/korvane-cli)
foreach(size 16 32 48 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/korvane.png
       share/icons/hicolor/${size}x${size}/mimetypes/text-x-korvane.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

# The menu entry starts the installed program with the installed icon, for Korvane files, and
# passes it the file opened with it.
file(STRINGS "${PREFIX}/share/applications/korvane.desktop" entry)
foreach(line "[Desktop Entry]" "Type=Application" "Exec=korvane %f" "Icon=korvane"
        "MimeType=text/x-korvane;")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "korvane.desktop lacks the line ${line}")
  endif()
endforeach()

# The type names the pattern of program files and the icon installed for it.
file(READ "${PREFIX}/share/mime/packages/korvane.xml" mime)
foreach(part [[type="text/x-korvane"]] [[<glob pattern="*.kvn"/>]] [[<icon name="text-x-korvane"/>]])
  string(FIND "${mime}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "korvane.xml lacks ${part}")
  endif()
endforeach()

# A PNG of each size is a PNG of that size: the signature, then the width and height.
foreach(size 16 32 48 256)
  file(READ "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/korvane.png" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 16 dimensions)
  math(EXPR width "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" width "${width}")
  string(LENGTH "${width}" length)
  while(length LESS 8)
    string(PREPEND width "0")
    string(LENGTH "${width}" length)
  endwhile()
  string(TOLOWER "${width}${width}" expectedDimensions)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL expectedDimensions)
    message(FATAL_ERROR "icon ${size}: not a ${size} x ${size} PNG (${header})")
  endif()
endforeach()
