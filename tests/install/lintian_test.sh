#!/usr/bin/env bash
# Makes the Debian package of a build, as `make deb` does, and asks lintian (every check, the
# pedantic ones too) about it: any error or warning fails. Info and pedantic notes are shown.
# Without lintian (Debian package lintian) the test is skipped, exit code 77.
set -euo pipefail
build="$(cd "$1" && pwd)"
if ! command -v lintian >/dev/null; then
  echo "lintian test: skipped, lintian is not installed (apt-get install lintian)"
  exit 77
fi
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "lintian test: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/deb" >"$tmp/cpack.txt" 2>&1) ||
  { cat "$tmp/cpack.txt"; fail "cpack could not make the .deb"; }
deb="$(ls "$tmp"/deb/hingefight_*.deb)"
contents="$(dpkg-deb --contents "$deb")"
for f in ./usr/games/hingefight ./usr/share/man/man6/hingefight.6.gz \
  ./usr/share/doc/hingefight/copyright ./usr/share/doc/hingefight/changelog.gz; do
  grep -q " $f\$" <<<"$contents" || fail "the .deb lacks $f"
done
grep -Eq ' ./usr/share/hingefight/data/fonts/DejaVuSans.ttf -> ../../../fonts/truetype/dejavu/DejaVuSans.ttf$' \
  <<<"$contents" || fail "the .deb's font is not a link to fonts-dejavu-core's"

# With --fail-on, exit code 2 means an error or warning was found; 1 is lintian itself failing.
rc=0
lintian --pedantic --info --display-experimental --fail-on error,warning "$deb" \
  >"$tmp/lintian.txt" 2>"$tmp/err.txt" || rc=$?
cat "$tmp/lintian.txt"
case "$rc" in
  0) ;;
  2) fail "lintian reports errors or warnings (above)" ;;
  *) cat "$tmp/err.txt"; fail "lintian itself failed (exit code $rc)" ;;
esac
! grep -Eq '^[EW]: ' "$tmp/lintian.txt" || fail "lintian reports errors or warnings (above)"
echo "lintian test: 1 passed, 0 failed"
