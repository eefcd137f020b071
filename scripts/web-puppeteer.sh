#!/usr/bin/env bash
# Installs puppeteer-core, which drives the system's Chromium in the browser tests, from the npm registry into a
# cache folder outside the clone keyed by its version, and prints the folder of its node_modules. It downloads no
# browser: the tests launch Debian's chromium. A later run with the folder complete only prints it.
set -euo pipefail

version=24.9.0  # the last release that runs on Debian's node 20
root="${SOLODEV_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/solodev}"
cache="$root/puppeteer-core-$version"
if [ ! -f "$cache/complete" ]; then
  mkdir -p "$root"
  partial="$(mktemp -d "$root/.puppeteer-core-$version.XXXXXX")"
  trap 'rm -rf "$partial"' EXIT
  echo "Installing puppeteer-core $version into $cache (once)" >&2
  (cd "$partial" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --silent --no-audit --no-fund --no-save \
    "puppeteer-core@$version" >/dev/null)
  touch "$partial/complete"
  mv -T "$partial" "$cache" 2>/dev/null || true  # else a run beside this one finished first
fi
echo "$cache/node_modules"
