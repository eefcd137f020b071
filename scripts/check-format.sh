#!/usr/bin/env bash
# Checks that every C++ file of the tree follows .clang-format (clang-format 14, installed here when missing);
# names each file that does not. `clang-format-14 -i FILE` puts one right.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh clang-format-14
git ls-files '*.cpp' '*.h' | xargs clang-format-14 --dry-run --Werror
