#!/usr/bin/env bash
# check-in-chroot.sh DEB DIR — the Debian package on a fresh Debian 12: debootstrap a minimal
# bookworm into DIR/root (from the mirror apt uses here), install DEB there with apt (which
# brings its dependencies), and, as an ordinary user, play level 1's hint headless with the
# installed game and replay it with inkleap-sim. Needs root and the Debian mirror; takes a few
# minutes. Run through `./run package --check`.
set -euo pipefail
deb=$(realpath "$1") dir=$2
here=$(dirname "$(realpath "$0")")
[ "$(id -u)" -eq 0 ] || { echo "check-in-chroot: needs root (debootstrap, chroot)" >&2; exit 1; }
mirror=$(sed -n 's/^URIs: *\(http[^ ]*debian\)$/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)
mirror=${mirror:-http://deb.debian.org/debian}
mkdir -p "$dir"
dir=$(realpath "$dir")
root=$dir/root
cleanup() {
  for mounted in "$root/proc" "$root/dev/pts"; do
    mountpoint -q "$mounted" && umount "$mounted"
  done
  return 0
}
trap cleanup EXIT
cleanup
rm -rf "$root"
echo "check-in-chroot: debootstrap bookworm from $mirror into $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$dir/debootstrap.log" 2>&1 ||
  { tail -n 20 "$dir/debootstrap.log"; exit 1; }
mount -t proc proc "$root/proc"
mount -t devpts devpts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
cp "$deb" "$root/tmp/"
echo "check-in-chroot: apt-get install ./$(basename "$deb")"
chroot "$root" env DEBIAN_FRONTEND=noninteractive sh -c \
  "apt-get update -qq && apt-get install -y -qq --no-install-recommends /tmp/$(basename "$deb")" >"$dir/apt.log" 2>&1 ||
  { tail -n 30 "$dir/apt.log"; exit 1; }
chroot "$root" useradd --create-home player
cp "$here/../tests/packaging/level1-hint.script" "$root/tmp/hint.script"
echo "check-in-chroot: the installed game plays level 1's hint as an ordinary user"
chroot "$root" su --login player -c '
  set -e
  command -v inkleap
  inkleap --version
  inkleap --headless --script /tmp/hint.script --level normal/1
  inkleap-sim play normal/1 --hint
  ls ~/.local/share/inkleap
' | tee "$dir/run.log"
grep -q '^/usr/games/inkleap$' "$dir/run.log" || { echo "FAIL: inkleap is not /usr/games/inkleap on the PATH"; exit 1; }
[ "$(grep -c '"won":true' "$dir/run.log")" -eq 2 ] || { echo "FAIL: level 1 was not won"; exit 1; }
grep -q '^prefs.sqlite3$' "$dir/run.log" || { echo "FAIL: no store in ~/.local/share/inkleap"; exit 1; }
echo "check-in-chroot: $(basename "$deb") installs and plays on a fresh Debian 12"
