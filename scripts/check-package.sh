#!/usr/bin/env bash
# Builds the Debian package from a build tree, unpacks it into a temporary root and checks what it holds:
# the program, the desktop entry, the AppStream metainfo, the icons, the manual page and the changelog, the
# dependencies as Debian names, and lintian's verdict.
# Usage: scripts/check-package.sh <build dir>. Exits 77 (skipped) when a packaging tool is missing.
set -euo pipefail
build=$(cd "${1:?usage: $0 <build dir>}" && pwd)

for tool in cpack dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is missing; scripts/install-deps.sh test installs it"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || {
  echo "FAIL: expected one .deb, found: ${debs[*]}"
  exit 1
}
deb=${debs[0]}
echo "built $(basename "$deb")"

root=$work/root
dpkg-deb -x "$deb" "$root"

binary=$root/usr/bin/rupopamu
[ -x "$binary" ] && file -b "$binary" | grep -q '^ELF' || fail "usr/bin/rupopamu is not an executable program"
desktop=$root/usr/share/applications/io.github.rupopamu.desktop
metainfo=$root/usr/share/metainfo/io.github.rupopamu.metainfo.xml
[ -f "$desktop" ] || fail "the desktop entry is missing"
[ -f "$metainfo" ] || fail "the metainfo file is missing"
[ -f "$root/usr/share/doc/rupopamu/copyright" ] || fail "the copyright file is missing"
[ -f "$root/usr/share/man/man1/rupopamu.1.gz" ] || fail "the manual page is missing"
# A changelog whose newest entry is not this version would tell the user of a release that is not installed.
version=$(dpkg-deb -f "$deb" Version)
gzip -dc "$root/usr/share/doc/rupopamu/changelog.gz" 2>/dev/null | head -n 1 | grep -qF "rupopamu ($version)" ||
  fail "the changelog does not start with version $version"
for size in 16 32 48 64 128; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/rupopamu.png
  file -b "$icon" 2>/dev/null | grep -q "^PNG image data, $size x $size," || fail "no $size x $size icon at $icon"
done

# The desktop entry starts the installed program and names the installed icon; the metainfo names the entry.
grep -qx 'Exec=rupopamu' "$desktop" || fail "the desktop entry does not run rupopamu"
grep -qx 'Icon=rupopamu' "$desktop" || fail "the desktop entry does not use the rupopamu icon"
grep -qx 'Name\[ja\]=るぽぱむ' "$desktop" || fail "the desktop entry has no Japanese name"
# Launchers tie the X11 window to the entry by its WM_CLASS.
grep -qx 'StartupWMClass=rupopamu' "$desktop" || fail "the desktop entry does not name the window class rupopamu"
grep -q '<launchable type="desktop-id">io.github.rupopamu.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not launch the installed desktop entry"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"

[ "$(dpkg-deb -f "$deb" Package)" = rupopamu ] || fail "the package is not named rupopamu"
[ "$(dpkg-deb -f "$deb" Section)" = graphics ] || fail "the package is not in section graphics"
# One package name per line: entries split at "," and "|", version constraints dropped.
package_names() { sed -E 's/ *\([^)]*\)//g; s/ *[,|] */\n/g' <<<"$1"; }
# One entry per line, alternatives kept together as "a | b", version constraints dropped.
package_entries() { sed -E 's/ *\([^)]*\)//g; s/ *, */\n/g' <<<"$1"; }
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=$(package_names "$depends")
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-translations-l10n qt6-qpa-plugins; do
  grep -qxF "$package" <<<"$names" || fail "Depends does not list $package"
done
# Any Japanese font will do: VL Gothic only as the first of the alternatives, never on its own.
fonts='fonts-vlgothic | fonts-japanese-gothic | fonts-noto-cjk'
entries=$(package_entries "$depends")
grep -qxF "$fonts" <<<"$entries" || fail "Depends does not list the Japanese fonts as $fonts"
! grep -qxF fonts-vlgothic <<<"$entries" || fail "Depends lists fonts-vlgothic on its own"

recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
grep -qxF qt6-wayland <<<"$(package_names "$recommends")" ||
  fail "Recommends does not list qt6-wayland"

# Any error or warning fails; information notes are shown only. Exit status 2 means a finding at a
# --fail-on level, any other non-zero status means lintian itself failed, so both the status and the lines count.
status=0
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' "$work/lintian.log"; then
  fail "lintian reports errors or warnings (exit status $status)"
fi

[ "$failures" -eq 0 ] || exit 1
echo "package checks passed"
