#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the build into a staging root and checks what a user gets: the
# program, every data file, the desktop entry, the icons, the metainfo and
# the manual page in their standard places. The installed program, started
# from another folder with a fresh HOME, runs headless, finds its data and
# keeps its files in that HOME's configuration folder, never beside itself;
# as root too, and (when the tests run as root) as an ordinary user.
# Usage: check_install.sh BUILD_DIR SOURCE_DIR
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null || { echo "install failed"; exit 1; }
root="$scratch/stage/usr"

for f in bin/kaviron share/applications/kaviron.desktop \
    share/metainfo/org.kaviron.KeyboardKaviron.metainfo.xml share/man/man6/kaviron.6 \
    share/icons/hicolor/16x16/apps/kaviron.png share/icons/hicolor/48x48/apps/kaviron.png \
    share/icons/hicolor/256x256/apps/kaviron.png; do
  [ -f "$root/$f" ] || fail "missing $f"
done
[ -d "$root/share/kaviron" ] || fail "missing share/kaviron"
for f in "$source"/data/*.HLP "$source"/data/*.KAV; do
  [ -f "$f" ] || continue
  [ -f "$root/share/kaviron/$(basename "$f")" ] || fail "missing share/kaviron/$(basename "$f")"
done
for f in "$source"/data/FONTS/*; do
  [ -f "$f" ] || continue
  [ -f "$root/share/kaviron/FONTS/$(basename "$f")" ] || fail "missing share/kaviron/FONTS/$(basename "$f")"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/kaviron.desktop" || fail "desktop entry not valid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/share/metainfo/org.kaviron.KeyboardKaviron.metainfo.xml" \
    >"$scratch/appstream.log" 2>&1 || { cat "$scratch/appstream.log"; fail "metainfo not valid"; }
fi

# The program, its manual page and the metainfo's newest release name one
# version.
version=$("$root/bin/kaviron" --version | sed -n 's/^Keyboard Kaviron //p')
[ -n "$version" ] || fail "--version printed no version"
grep -q "^\.TH KAVIRON 6 [0-9-]* \"Keyboard Kaviron $version\"" "$root/share/man/man6/kaviron.6" ||
  fail "the manual page does not name version $version"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
  "$root/share/metainfo/org.kaviron.KeyboardKaviron.metainfo.xml" | head -1)
[ "$release" = "$version" ] || fail "the metainfo's newest release is '$release', the program $version"

# Runs the installed program headless from a folder of its own with a fresh
# HOME ($1 names the run; the rest is put in front of the command).
run_installed() {
  name=$1; shift
  home="$scratch/home-$name"
  work="$scratch/work-$name"
  mkdir -p "$home" "$work"
  printf 'wait 10\n' >"$work/script.keys"
  chmod -R a+rwX "$home" "$work"
  (cd "$work" && env -u XDG_CONFIG_HOME HOME="$home" "$@" "$root/bin/kaviron" --headless \
    --keys "$work/script.keys" >"$work/out" 2>"$work/err")
  code=$?
  [ "$code" -eq 3 ] || fail "$name: exit code $code, $(cat "$work/err")"
  [ -f "$home/.config/kaviron/KAVIRON.INI" ] || fail "$name: no KAVIRON.INI in HOME's configuration folder"
  [ -f "$home/.config/kaviron/keyboard.bmp" ] || fail "$name: no keyboard.bmp in HOME's configuration folder"
  for kept in KAVIRON.INI keyboard.bmp; do
    [ -e "$root/bin/$kept" ] && fail "$name: $kept written beside the program"
    [ -e "$root/share/kaviron/$kept" ] && fail "$name: $kept written into the data folder"
    [ -e "$work/$kept" ] && fail "$name: $kept written into the current folder"
  done
}
run_installed plain
if [ "$(id -u)" -eq 0 ] && [ -x /usr/bin/setpriv ]; then
  run_installed nobody /usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups
fi

[ $failed -eq 0 ] && echo "the installed tree is complete and keeps its files in HOME"
exit $failed
