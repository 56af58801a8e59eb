# CPack step between staging and packing: /usr/bin/inkleap becomes /usr/games/inkleap, as
# Debian keeps games, and the reminder service and the desktop entry run it from there (a desktop
# session's PATH need not hold /usr/games). The tools stay in /usr/bin.
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
if(NOT EXISTS "${root}/usr/bin/inkleap")
  message(FATAL_ERROR "no staged /usr/bin/inkleap under ${root}")
endif()
file(MAKE_DIRECTORY "${root}/usr/games")
file(RENAME "${root}/usr/bin/inkleap" "${root}/usr/games/inkleap")

# Replaces FROM with TO in the staged FILE, which must hold FROM.
function(point_at_games file from to)
  file(READ "${root}/${file}" text)
  string(REPLACE "${from}" "${to}" moved "${text}")
  if(moved STREQUAL text)
    message(FATAL_ERROR "the staged ${file} has no ${from}")
  endif()
  file(WRITE "${root}/${file}" "${moved}")
endfunction()

point_at_games(usr/lib/systemd/user/inkleap-notify.service "\"/usr/bin/inkleap\"" "\"/usr/games/inkleap\"")
point_at_games(usr/share/applications/org.inkleap.Inkleap.desktop "\nExec=inkleap\n" "\nExec=/usr/games/inkleap\n")
