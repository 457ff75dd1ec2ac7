# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the staged files, before they become the Debian
# package: Debian's layout for a game, where `cmake --install` keeps the usual one.
#   - the program in /usr/games (Debian policy for games; /usr/games is on a user's PATH), which
#     still finds its data at ../share/hingefight/data;
#   - the fonts as links to fonts-dejavu-core's files, where Debian keeps one copy of each font
#     (and its licence); the package depends on fonts-dejavu-core for them.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${root}/bin/hingefight")
  message(FATAL_ERROR "deb-layout: no staged program at ${root}/bin/hingefight")
endif()
file(MAKE_DIRECTORY "${root}/games")
file(RENAME "${root}/bin/hingefight" "${root}/games/hingefight")
file(REMOVE_RECURSE "${root}/bin")

set(fonts "${root}/share/hingefight/data/fonts")
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS "${fonts}/${font}")
    message(FATAL_ERROR "deb-layout: no staged font ${fonts}/${font}")
  endif()
  file(REMOVE "${fonts}/${font}")
  # Relative, as Debian wants a link within /usr: from share/hingefight/data/fonts to share/fonts.
  file(CREATE_LINK "../../../fonts/truetype/dejavu/${font}" "${fonts}/${font}" SYMBOLIC)
endforeach()
file(REMOVE "${fonts}/LICENSE")
