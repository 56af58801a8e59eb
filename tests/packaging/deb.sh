#!/usr/bin/env bash
# deb.sh BUILD DIR — the Debian package of BUILD (cpack, into DIR): lintian finds no error in it,
# it declares the fonts and the libraries the game runs on, and it holds the game in /usr/games
# with its assets beside it in /usr/share/inkleap.
set -euo pipefail
build=$(realpath "$1") dir=$2
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$dir"
mkdir -p "$dir"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$dir" >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; fail "cpack"; }
deb=$(ls "$dir"/inkleap_*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
for needed in fonts-comfortaa fonts-dejavu-core libsdl2-2.0-0 libsdl2-ttf-2.0-0 libbox2d2 libsqlite3-0 librsvg2-2; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
dpkg-deb --contents "$deb" >"$dir/contents"
for file in ./usr/games/inkleap ./usr/bin/inkleap-sim ./usr/bin/inkleap-cloud ./usr/share/inkleap/levels/normal/001.json \
    ./usr/share/applications/org.inkleap.Inkleap.desktop ./usr/lib/systemd/user/inkleap-notify.service; do
  grep -q " $file\$" "$dir/contents" || fail "the package has no $file"
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/applications/org.inkleap.Inkleap.desktop | grep -qx "Exec=/usr/games/inkleap" ||
  fail "the desktop entry does not run /usr/games/inkleap"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/lib/systemd/user/inkleap-notify.service | grep -qx 'ExecStart="/usr/games/inkleap" --notify-due' ||
  fail "the reminder service does not run /usr/games/inkleap"
lintian --fail-on error --no-tag-display-limit "$deb" | tee "$dir/lintian.log" || fail "lintian finds errors"
echo "deb: $(basename "$deb") builds and lintian finds no error ($(grep -c '^W:' "$dir/lintian.log" || true) warnings)"
