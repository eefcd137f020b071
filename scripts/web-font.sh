#!/usr/bin/env bash
# Cuts the game's font down for the web build, whose first download it is the largest part of: only the characters
# the game can show are kept, those of its texts (the assets, the language packs, the texts in the code), printable
# ASCII and Latin-1, the CJK punctuation and full-width forms, and the 3755 common characters of GB 2312's first
# level, which cover the names a player types. A character typed outside them draws as the font's blank box.
#   scripts/web-font.sh FONT OUTPUT SOURCE-FOLDER...
set -euo pipefail
font="$1" output="$2"
shift 2
characters="$(mktemp)"
trap 'rm -f "$characters"' EXIT
/usr/bin/python3 - "$characters" "$@" <<'PY'
import pathlib, sys
out, folders = sys.argv[1], sys.argv[2:]
chars = set(map(chr, range(0x20, 0x7f))) | set(map(chr, range(0xa0, 0x100)))
chars |= set(map(chr, range(0x3000, 0x3040))) | set(map(chr, range(0xff00, 0xfff0))) | set("…—–‘’“”·•×÷←→↑↓√★☆")
for first in range(0xb0, 0xd8):  # GB 2312 level 1: rows 16 to 55
    for second in range(0xa1, 0xff):
        try:
            chars.add(bytes([first, second]).decode("gb2312"))
        except UnicodeDecodeError:
            pass
for folder in folders:
    for path in pathlib.Path(folder).rglob("*"):
        if path.is_file() and path.suffix in (".json", ".txt", ".cpp", ".h"):
            chars |= set(path.read_text(encoding="utf-8", errors="ignore"))
chars = {c for c in chars if c.isprintable() or c == " "}
pathlib.Path(out).write_text("".join(sorted(chars)), encoding="utf-8")
PY
pyftsubset "$font" --font-number=0 --text-file="$characters" --output-file="$output" \
  --layout-features='*' --no-hinting --desubroutinize
