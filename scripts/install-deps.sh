#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test; quiet when everything is present.
# Packages named as arguments are installed too (the checked builds add clang and its sanitizer runtimes).
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  libsdl2-dev libsdl2-mixer-dev libimgui-dev nlohmann-json3-dev libstb-dev fonts-wqy-microhei
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
