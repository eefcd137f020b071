#!/usr/bin/env bash
# Builds the Debian package from build folder $1, unpacks it into a scratch root as dpkg installs it, checks its
# files and dependencies, and plays a day with the installed program, which must take its assets from the root's
# /usr/share/solodev without being told (its log names the folder it read). $2 is the desktop entry's id.
set -euo pipefail
build="$1" id="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb="${debs[0]}"
dpkg-deb -x "$deb" "$work/root"

for file in usr/games/solodev usr/share/solodev/settings.json usr/share/solodev/Resources/Language \
  usr/share/solodev/Resources/Sounds usr/share/solodev/Resources/Icons/solodev.png \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  usr/share/icons/hicolor/256x256/apps/solodev.png; do
  [ -e "$work/root/$file" ] || fail "the package has no /$file"
done
[ -x "$work/root/usr/games/solodev" ] || fail "/usr/games/solodev is not executable"
grep -q '^Exec=solodev$' "$work/root/usr/share/applications/$id.desktop" || fail "the desktop entry starts no solodev"
depends="$(dpkg-deb -f "$deb" Depends)"
names="$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')"
for package in fonts-wqy-microhei libsdl2-2.0-0 libsdl2-mixer-2.0-0 libstdc++6; do
  grep -qxF "$package" <<<"$names" || fail "the package does not depend on $package: $depends"
done

printed="$("$work/root/usr/games/solodev" --headless --data-dir "$work/data" --script - <<'SCRIPT'
scene SampleScene
ticks 24
print DateTime
print Money
SCRIPT
)" || fail "the installed program failed"
[ "$printed" = $'1\n100000.0' ] || fail "the installed program printed: $printed"
grep -qF "assets: $work/root/usr/share/solodev" "$work/data/solodev.log" ||
  fail "the installed program did not read /usr/share/solodev: $(grep 'assets:' "$work/data/solodev.log")"
echo "package test: $(basename "$deb") ($(stat -c %s "$deb") bytes) installs and plays"
