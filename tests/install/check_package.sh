#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the Debian package with cpack and checks that it declares its
# dependencies and the program's version and holds the program, its data, the desktop entry, the
# icons, the metainfo and the manual page. Exits 77 (skipped) without dpkg.
# Usage: check_package.sh BUILD_DIR
build=$1
command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null || {
  echo "dpkg-deb or dpkg-shlibdeps missing; skipped"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$build" && cpack -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1) || {
  cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "no package was made"; exit 1; }
failed=0
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/kaviron ./usr/share/applications/kaviron.desktop \
    ./usr/share/metainfo/org.kaviron.KeyboardKaviron.metainfo.xml \
    ./usr/share/man/man6/kaviron.6 ./usr/share/icons/hicolor/48x48/apps/kaviron.png \
    ./usr/share/kaviron/; do
  printf '%s\n' "$contents" | grep -q " $f\$" || { echo "FAIL: $f is not in the package"; failed=1; }
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libpng libsqlite3 libcairo; do
  printf '%s' "$depends" | grep -q "$lib" || { echo "FAIL: Depends lacks $lib: $depends"; failed=1; }
done
# The package has the program's own version, which Debian's rules accept.
version=$("$build/kaviron" --version | sed -n 's/^Keyboard Kaviron //p')
package_version=$(dpkg-deb -f "$deb" Version)
[ "$package_version" = "$version" ] || {
  echo "FAIL: the package is version $package_version, the program $version"; failed=1; }
dpkg --validate-version "$package_version" 2>/dev/null || {
  echo "FAIL: $package_version is no Debian version"; failed=1; }
[ $failed -eq 0 ] && echo "$(basename "$deb") holds the program and declares: $depends"
exit $failed
