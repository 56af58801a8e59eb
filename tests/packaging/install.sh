#!/usr/bin/env bash
# install.sh BUILD SOURCE DIR — the installed game on its own: `cmake --install BUILD` into a
# scratch prefix, the prefix moved elsewhere (nothing may point back into it), then, in a mount
# namespace where the source's assets/ and BUILD/share are empty, the installed game plays level
# 1's hint headless and inkleap-sim replays it. Also checks what lands in the prefix (every
# asset, the desktop entry, the AppStream file, the icon sizes, the man pages and their flags,
# the reminder units), the command-line manners of the three binaries, where the game writes
# its files without --data-dir (the XDG base directories), and the one line a missing or
# broken asset folder gives.
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") dir=$3
fail() { echo "FAIL: $*"; exit 1; }

# Out of reach: a mount namespace hides the build tree's assets behind empty folders. Where none
# can be made (a container without user namespaces) they stay in place, and the binaries are
# checked to hold no path into the build tree, which is what could lead them there.
isolate=(unshare --mount --map-root-user)
if ! "${isolate[@]}" true 2>/dev/null; then
  echo "no mount namespace (unshare --mount --map-root-user): the build tree's assets stay in place"
  isolate=()
fi
rm -rf "$dir"
mkdir -p "$dir"
dir=$(realpath "$dir")
cmake --install "$build" --prefix "$dir/staged" >"$dir/install.log"
mv "$dir/staged" "$dir/prefix"
prefix=$dir/prefix
app=org.inkleap.Inkleap

# What the prefix holds.
(cd "$source/assets" && find . -type f ! -name '.*') | while read -r file; do
  [ -f "$prefix/share/inkleap/$file" ] || fail "the asset $file is not installed"
done
desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app.metainfo.xml" >"$dir/appstream.log" ||
  { cat "$dir/appstream.log"; fail "appstreamcli rejects the metainfo file"; }
for size in 16 24 32 48 64 128 256 512; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$app.png
  [ "$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')" = "${size}x$size" ] ||
    fail "$png is not $size pixels square"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "no scalable icon"
grep -qx "ExecStart=\"$dir/staged/bin/inkleap\" --notify-due" "$prefix/lib/systemd/user/inkleap-notify.service" ||
  fail "the reminder service does not run the installed game: $(grep ExecStart "$prefix/lib/systemd/user/inkleap-notify.service")"
[ -f "$prefix/lib/systemd/user/inkleap-notify.timer" ] || fail "no reminder timer"

# Command-line manners, and a man page that names every flag --help lists.
for entry in inkleap:man6/inkleap.6 inkleap-sim:man1/inkleap-sim.1 inkleap-cloud:man1/inkleap-cloud.1; do
  binary=$prefix/bin/${entry%%:*} page=$prefix/share/man/${entry#*:}.gz name=${entry%%:*}
  version=$("$binary" --version)
  [[ $version =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$name --version printed '$version'"
  code=0; "$binary" --no-such-flag >"$dir/out" 2>"$dir/err" || code=$?
  [ "$code" -eq 2 ] || fail "$name --no-such-flag exited $code, not 2"
  [ "$(wc -l <"$dir/err")" -eq 1 ] && [ ! -s "$dir/out" ] || fail "$name --no-such-flag said more than one line"
  grep -q -- "--no-such-flag" "$dir/err" || fail "$name's error does not name the flag"
  "$binary" --help >"$dir/help"
  zcat "$page" | sed 's/\\-/-/g' >"$dir/page"
  groff -man -ww -z -Tutf8 <(zcat "$page") 2>"$dir/groff.log"
  [ ! -s "$dir/groff.log" ] || { cat "$dir/groff.log"; fail "$page has roff warnings"; }
  grep -oE -- '--[a-z][a-z-]*' "$dir/help" | sort -u | while read -r flag; do
    [ "$(grep -c -- "^ *$flag\b" "$dir/help")" -eq 1 ] || fail "$name --help does not give $flag one line of its own"
    grep -q -- "$flag" "$dir/page" || fail "the man page of $name does not describe $flag"
  done
done

# The hint of level 1, from the installed binaries, with the build tree's assets out of reach.
{ cat "$(dirname "$0")/level1-hint.script"; echo "screenshot won.png"; } >"$dir/hint.script"
printf '%s\n' "frames 2" 'editor save-as "my copy"' "dump editor" >"$dir/edit.script"
mkdir -p "$dir/home" "$dir/cwd"
for binary in "$prefix"/bin/*; do
  ! grep -q -F -e "$source/assets" -e "$build/share" "$binary" || fail "$binary names a path into the build tree"
done
export DIR=$dir PREFIX=$prefix SOURCE=$source BUILD=$build HIDE=${#isolate[@]}
"${isolate[@]}" bash -c '
  set -euo pipefail
  if [ "$HIDE" -gt 0 ]; then
    mount -t tmpfs none "$SOURCE/assets"
    mount -t tmpfs none "$BUILD/share"
  fi
  cd "$DIR/cwd"
  env -u INKLEAP_ASSETS -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CONFIG_HOME HOME="$DIR/home" \
    "$PREFIX/bin/inkleap" --script "$DIR/hint.script" --level normal/1 --screenshots "$DIR/shots" >"$DIR/game.out" 2>"$DIR/game.err"
  env -u INKLEAP_ASSETS "$PREFIX/bin/inkleap-sim" play normal/1 --hint >"$DIR/sim.out" 2>"$DIR/sim.err"
  env -u INKLEAP_ASSETS -u XDG_DATA_HOME -u XDG_STATE_HOME -u XDG_CACHE_HOME HOME="$DIR/home" \
    "$PREFIX/bin/inkleap" --edit normal/1 --script "$DIR/edit.script" >"$DIR/edit.out" 2>"$DIR/edit.err"
' || { cat "$dir/game.err" "$dir/sim.err" 2>/dev/null; fail "the installed game did not run"; }
grep -q '"won":true' "$dir/game.out" || { cat "$dir/game.out"; fail "the installed game did not win level 1 with its hint"; }
grep -q '"won":true' "$dir/sim.out" || { cat "$dir/sim.out"; fail "the installed inkleap-sim did not win level 1 with its hint"; }
[ -s "$dir/shots/won.png" ] || fail "the screenshot is not in the --screenshots folder"

# Without --data-dir every file goes to the user's data directory, and nowhere else: the store,
# the events, the lock and the editor's levels.
[ -z "$(ls -A "$dir/cwd")" ] || fail "the game wrote into its working directory: $(ls -A "$dir/cwd")"
unexpected=$(cd "$dir/home" && find . -type f ! -path './.local/share/inkleap/*')
[ -z "$unexpected" ] || fail "the game wrote outside ~/.local/share/inkleap: $unexpected"
for file in prefs.sqlite3 analytics.jsonl inkleap.lock "my levels/my copy.json"; do
  [ -f "$dir/home/.local/share/inkleap/$file" ] || fail "no $file in ~/.local/share/inkleap"
done
rm -rf "$dir/xdg"
XDG_DATA_HOME=$dir/xdg/data XDG_STATE_HOME=$dir/xdg/state HOME=$dir/home2 "$prefix/bin/inkleap" --headless 2>/dev/null
[ -f "$dir/xdg/data/inkleap/prefs.sqlite3" ] && [ ! -e "$dir/home2" ] || fail "XDG_DATA_HOME is not where the game keeps its files"

# A missing or broken asset folder: one line that names where the game looked.
expect_one_line() {  # expect_one_line WHAT TEXT COMMAND...
  local what=$1 text=$2; shift 2
  local code=0
  "$@" >/dev/null 2>"$dir/err" || code=$?
  [ "$code" -eq 1 ] || fail "$what: exit code $code, not 1"
  [ "$(wc -l <"$dir/err")" -eq 1 ] || { cat "$dir/err"; fail "$what: not one line"; }
  grep -qF -- "$text" "$dir/err" || { cat "$dir/err"; fail "$what: the line does not name $text"; }
}
expect_one_line "a named folder that is missing" "$dir/nowhere" \
  env INKLEAP_ASSETS="$dir/nowhere" "$prefix/bin/inkleap" --headless --data-dir "$dir/data"
mkdir -p "$dir/broken/levels"
expect_one_line "a folder without its theme" "$dir/broken" \
  env INKLEAP_ASSETS="$dir/broken" "$prefix/bin/inkleap-sim" list
mv "$prefix/share/inkleap" "$prefix/share/elsewhere"
expect_one_line "a prefix without its assets" "$prefix/share/inkleap" \
  env -u INKLEAP_ASSETS "$prefix/bin/inkleap" --headless --data-dir "$dir/data"
echo "install: the installed game plays from $prefix alone"
