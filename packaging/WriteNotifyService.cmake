# Install-time step: writes lib/systemd/user/inkleap-notify.service of the prefix with ExecStart
# on the installed binary, CMAKE_INSTALL_PREFIX being the prefix the files go to (--prefix, or
# the package's /usr under DESTDIR). Written straight into the destination, so installs from one
# build side by side never share a file. The path is one quoted word in systemd's syntax: \ and "
# escaped, % and $ doubled.
set(binary "${CMAKE_INSTALL_PREFIX}/${NOTIFY_BINDIR}/inkleap")
if(binary MATCHES "\n")
  message(FATAL_ERROR "a prefix with a line break cannot go into a systemd unit: ${CMAKE_INSTALL_PREFIX}")
endif()
string(REPLACE "\\" "\\\\" binary "${binary}")
string(REPLACE "\"" "\\\"" binary "${binary}")
string(REPLACE "%" "%%" binary "${binary}")
string(REPLACE "$" "$$" binary "${binary}")
set(EXEC_START "\"${binary}\" --notify-due")
set(service "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/systemd/user/inkleap-notify.service")
message(STATUS "Installing: ${service}")
configure_file("${NOTIFY_SERVICE_TEMPLATE}" "${service}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${service}")
