#!/usr/bin/env bash
# Builds the libraries of the web build (SDL2, SDL_mixer with WAV only, Dear ImGui with its SDL2 and
# SDL_Renderer backends, and the stb implementations) with Debian's Emscripten from Debian's source packages of
# the very versions the desktop build uses, into a cache outside the clone keyed by those versions:
# ${XDG_CACHE_HOME:-~/.cache}/solodev/web-<key>/ with include/ and lib/. Prints that folder; a later run with the
# same versions finds it complete and only prints it. Emscripten's own ports cannot be downloaded here.
# `scripts/install-deps.sh --web` installs what this needs and then runs it.
set -euo pipefail

script="$(readlink -f "${BASH_SOURCE[0]}")"
jobs="$(nproc)"
export NODE_PATH=/usr/share/nodejs  # this node does not look in Debian's module folder, where Emscripten's are
export EMCC_SKIP_SANITY_CHECK=1     # every configure check runs emcc; its sanity check is the same each time

version() { dpkg-query -W -f="\${$2}" "$1"; }  # a field of an installed package
upstream() { local v="${1#*:}"; v="${v%-*}"; echo "${v%%[+~]*}"; }

# The source packages and versions of the desktop's -dev packages, so both builds use the same code.
sdl_src="$(version libsdl2-dev source:Version)"
mixer_src="$(version libsdl2-mixer-dev source:Version)"
imgui_src="$(version libimgui-dev source:Version)"
emscripten="$(version emscripten Version)"
headers="nlohmann-json3-dev=$(version nlohmann-json3-dev Version) libstb-dev=$(version libstb-dev Version)"

recipe="$(sha256sum "$script" | cut -c1-8)"
stamp="$(printf '%s\n' "$sdl_src" "$mixer_src" "$imgui_src" "$emscripten" "$headers" "$recipe" | sha256sum | cut -c1-10)"
key="sdl$(upstream "$sdl_src")-mixer$(upstream "$mixer_src")-imgui$(upstream "$imgui_src")"
key="$key-emscripten$(upstream "$emscripten")-$stamp"
root="${SOLODEV_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/solodev}"
cache="$root/web-$key"
if [ -f "$cache/complete" ]; then
  echo "$cache"
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# `apt-get source` needs a deb-src entry: one beside each of apt's entries for this Debian release, same mirror.
add_deb_src() {
  local codename list=/etc/apt/sources.list.d/solodev-deb-src stanzas="" lines=""
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  local f deb822=() oneline=()
  for f in /etc/apt/sources.list.d/*.sources; do if [ -f "$f" ]; then deb822+=("$f"); fi; done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do if [ -f "$f" ]; then oneline+=("$f"); fi; done
  [ ${#deb822[@]} -eq 0 ] || stanzas="$(awk -v cn="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
    /(^|\n)Types:[^\n]*deb/ && $0 !~ /(^|\n)Enabled: *no/ && match($0, /(^|\n)Suites:[^\n]*/) {
      if (substr($0, RSTART, RLENGTH) ~ ("[ :]" cn "([ -][^\n]*)?$")) {
        sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
      }
    }' "${deb822[@]}")"
  [ ${#oneline[@]} -eq 0 ] || lines="$(awk -v cn="$codename" '$1 == "deb" {
      line = $0; sub(/^deb[ \t]+(\[[^]]*\][ \t]+)?/, "", line); split(line, f, /[ \t]+/)
      if (f[2] ~ ("^" cn "(-|$)")) { sub(/^deb/, "deb-src"); print }
    }' "${oneline[@]}")"
  if [ -z "$stanzas$lines" ]; then
    echo "web-deps: apt has no entry for Debian '$codename' to add a deb-src entry beside" >&2
    exit 1
  fi
  [ -z "$stanzas" ] || printf '%s\n' "$stanzas" | "${sudo_cmd[@]}" tee "$list.sources" >/dev/null
  [ -z "$lines" ] || printf '%s\n' "$lines" | "${sudo_cmd[@]}" tee "$list.list" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
}

echo "Building the web libraries into $cache (once for these versions)" >&2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-cache showsrc libsdl2 >/dev/null 2>&1 || add_deb_src
apt-get source -qq --only-source "libsdl2=$sdl_src" "libsdl2-mixer=$mixer_src" "imgui=$imgui_src" \
  >source.log 2>&1 || { cat source.log >&2; exit 1; }
sdl="$(echo libsdl2-[0-9]*/)" mixer="$(echo libsdl2-mixer-[0-9]*/)" imgui="$(echo imgui-[0-9]*/)"

prefix="$work/prefix"
# Runs a step with its output in a log that is shown only when the step fails.
quiet() {
  local log="$work/$1.log"
  shift
  "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "web-deps: failed: $*" >&2; exit 1; }
}
cmake_build() {  # name, source folder, CMake options...
  local name="$1" src="$2"
  shift 2
  quiet "$name-configure" emcmake cmake -S "$src" -B "build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  quiet "$name-build" cmake --build "build-$name" -j "$jobs"
  quiet "$name-install" cmake --install "build-$name"
}

# SDL2 without threads: the page is not cross-origin isolated, so the browser gives it none.
cmake_build sdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
cmake_build sdl2_mixer "$mixer" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=ON \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2"

# The header-only libraries come from their -dev packages; stb's implementations are compiled once here, and
# ImGui uses them as Debian's libimgui does.
mkdir -p "$prefix/include/imgui/backends" objects
cp -r /usr/include/nlohmann /usr/include/stb "$prefix/include/"
cat >objects/stb.c <<'EOF'
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>
EOF
imgui_sources=(imgui.cpp imgui_demo.cpp imgui_draw.cpp imgui_tables.cpp imgui_widgets.cpp misc/cpp/imgui_stdlib.cpp
  backends/imgui_impl_sdl.cpp backends/imgui_impl_sdlrenderer.cpp)
compile() {  # object, source, flags...
  local object="$1" source="$2"
  shift 2
  quiet "compile-$(basename "$object")" "$@" -O2 -c "$source" -o "$object"
}
compile objects/stb.o objects/stb.c emcc -I"$prefix/include" &
pids=($!)
for source in "${imgui_sources[@]}"; do
  compile "objects/$(basename "$source" .cpp).o" "$imgui$source" em++ -std=c++17 -I"$imgui" \
    -I"$imgui/backends" -I"$prefix/include" -I"$prefix/include/SDL2" \
    -DIMGUI_DISABLE_STB_RECT_PACK_IMPLEMENTATION -DIMGUI_STB_RECT_PACK_FILENAME="<stb/stb_rect_pack.h>" \
    -DIMGUI_DISABLE_STB_TRUETYPE_IMPLEMENTATION -DIMGUI_STB_TRUETYPE_FILENAME="<stb/stb_truetype.h>" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done
quiet stb-archive emar rcs "$prefix/lib/libstb.a" objects/stb.o
quiet imgui-archive emar rcs "$prefix/lib/libimgui.a" $(for s in "${imgui_sources[@]}"; do
  echo "objects/$(basename "$s" .cpp).o"; done)
cp "$imgui"*.h "$imgui"misc/cpp/imgui_stdlib.h "$prefix/include/imgui/"
cp "$imgui"backends/imgui_impl_sdl.h "$imgui"backends/imgui_impl_sdlrenderer.h "$prefix/include/imgui/backends/"

printf 'libsdl2 %s\nlibsdl2-mixer %s\nimgui %s\nemscripten %s\n%s\n' \
  "$sdl_src" "$mixer_src" "$imgui_src" "$emscripten" "$headers" >"$prefix/versions"
# Moved into place whole, so an interrupted run leaves no folder that looks complete.
mkdir -p "$root"
partial="$(mktemp -d "$root/.web-$key.XXXXXX")"
cp -r "$prefix/." "$partial/"
touch "$partial/complete"
mv -T "$partial" "$cache" 2>/dev/null || rm -rf "$partial"  # else a run beside this one finished first
echo "$cache"
