# SPDX-License-Identifier: MIT
# Writes the page's service worker, SITE/sw.js, from TEMPLATE: its cache is named after the
# build, a digest of every other file of the site, so that any change of the page or the
# engine makes a new cache that replaces the old one.
#   cmake -DSITE=DIR -DTEMPLATE=FILE -P service_worker.cmake
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests "")
set(names "\"./\"")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND names ",\"./${file}\"")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING ${build} 0 16 KORVANE_BUILD_ID)
set(KORVANE_SITE_FILES "[${names}]")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
