#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test; quiet when everything is present.
# Packages named as arguments are installed too (the checked builds add clang and its sanitizer runtimes).
# With --web first: also Emscripten, Chromium (the browser tests) and fontTools (the web font's cut), then the web
# build's libraries (scripts/web-deps.sh), whose cache folder is printed on standard output.
set -euo pipefail

web=()
if [ "${1:-}" = --web ]; then
  shift
  web=(emscripten chromium fonttools)
fi
packages=(
  cmake ninja-build g++ make pkg-config dpkg-dev
  libsdl2-dev libsdl2-mixer-dev libimgui-dev nlohmann-json3-dev libstb-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  "${web[@]}" "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
if [ ${#web[@]} -gt 0 ]; then exec "$(dirname "$0")/web-deps.sh"; fi
