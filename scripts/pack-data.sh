#!/usr/bin/env bash
# Packs a data folder into one ustar archive, the form in which a phone's package carries the
# game's tables and fonts: scripts/pack-data.sh data build/data.tar
# The same folder always makes the same bytes (names sorted, owners and times zeroed), so a
# package build is reproducible and a changed archive means changed data.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 DATA_FOLDER ARCHIVE" >&2; exit 2; }
src="$1"
out="$2"
[ -d "$src" ] || { echo "$0: $src is not a folder" >&2; exit 2; }
mapfile -t entries < <(cd "$src" && ls -A)
tmp="$out.tmp.$$"
trap 'rm -f "$tmp"' EXIT
tar --format=ustar --sort=name --mtime=@0 --owner=0 --group=0 --numeric-owner \
  --mode='u+rw,go+r,go-w' --dereference -C "$src" -cf "$tmp" -- "${entries[@]}"
mv "$tmp" "$out"
