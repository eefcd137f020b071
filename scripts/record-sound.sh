#!/usr/bin/env bash
# Records a scripted minute of play (scripts/record-sound.script) through SDL's disk audio driver, in the
# offscreen window at the pace of the clock, and says how loud it is. Listen to the WAV it writes with any
# player, e.g. `aplay build/recording.wav` or `ffplay build/recording.wav`.
# Usage: scripts/record-sound.sh [OUT.wav]   (default build/recording.wav)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
out=${1:-$BUILD_DIR/recording.wav}

generator=(-G Ninja)  # as the Makefile makes its folders; a folder made already keeps its own
[ -f "$BUILD_DIR/CMakeCache.txt" ] && generator=()
cmake -S . -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "${JOBS:-6}" --target solodev >/dev/null
cmake -S tools/sound -B build-sound >/dev/null
cmake --build build-sound >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/recording.raw" \
  "$BUILD_DIR/solodev" --realtime --data-dir "$work/data" --script scripts/record-sound.script \
  2> >(grep -v "disk i/o audio driver\|Writing to file" >&2)
build-sound/solodev-sound --measure "$work/recording.raw" "$out"
echo "written: $out"
