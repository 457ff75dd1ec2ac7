#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks it as a desktop would: the program runs
# from there headless, finds its data where it was installed and keeps progress in the XDG data
# folder; the desktop entry, the metainfo and the icons are valid. With HF_TEST_DEB=1 it also makes
# the Debian package, and with HF_TEST_DEB_INSTALL=1 (as root) installs and removes it.
set -euo pipefail
build="$(cd "$1" && pwd)"
id=io.hingefight.hingefight
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian: desktop-file-utils, appstream)"
done

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
bin="$prefix/bin/hingefight"
[ -x "$bin" ] || fail "no program at $bin"
[ -f "$prefix/share/hingefight/data/translations.json" ] || fail "the data tables were not installed"

# Every icon size, each a PNG of its own size (the width and height stand at bytes 16..23).
for n in 16 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${n}x${n}/apps/hingefight.png"
  [ -s "$icon" ] || fail "no ${n}px icon"
  size="$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')"
  [ "$size" = "${n}x${n}" ] || fail "the ${n}px icon is $size"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry invalid"
# Clean means no note at all, the pedantic ones included.
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml" >"$tmp/as.txt" ||
  { cat "$tmp/as.txt"; fail "metainfo invalid"; }
! grep -Eq '^[EWIP]: ' "$tmp/as.txt" || { cat "$tmp/as.txt"; fail "metainfo has notes"; }
[ -s "$prefix/share/man/man6/hingefight.6.gz" ] || fail "no manual page"
[ -s "$prefix/share/hingefight/data/fonts/DejaVuSans.ttf" ] || fail "the font was not installed"

# Run from an unrelated folder with a fresh home: nothing of the source or build tree is reachable
# through the working directory, and progress must land in XDG_DATA_HOME.
mkdir -p "$tmp/run" "$tmp/home"
(cd "$tmp/run" && env -u XDG_DATA_HOME HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" \
  "$bin" --headless --scene Menu --seconds 1 --screenshot shot.png) ||
  fail "the installed program did not run"
[ -s "$tmp/xdg/hingefight/progress.db" ] || fail "no progress file in XDG_DATA_HOME/hingefight"
[ -s "$tmp/run/shot.png" ] || fail "no screenshot"
# Without XDG_DATA_HOME, the default under the home folder.
(cd "$tmp/run" && env -u XDG_DATA_HOME HOME="$tmp/home" "$bin" --headless --scene Menu) ||
  fail "the installed program did not run without XDG_DATA_HOME"
[ -s "$tmp/home/.local/share/hingefight/progress.db" ] || fail "no progress file in ~/.local/share"

"$bin" --version | grep -Eq '^hingefight [0-9]+\.[0-9]+\.[0-9]+$' || fail "--version"
"$bin" --help | grep -q -- '--headless' || fail "--help"

if [ "${HF_TEST_DEB:-0}" = 1 ] || [ "${HF_TEST_DEB_INSTALL:-0}" = 1 ]; then
  (cd "$build" && cpack -G DEB -B "$tmp/deb" >/dev/null) || fail "cpack could not make the .deb"
  deb="$(ls "$tmp"/deb/hingefight_*.deb)"
  contents="$(dpkg-deb --contents "$deb")"
  for f in ./usr/games/hingefight ./usr/share/applications/$id.desktop \
    ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/512x512/apps/hingefight.png \
    ./usr/share/hingefight/data/translations.json; do
    grep -q " $f\$" <<<"$contents" || fail "the .deb lacks $f"
  done
  if [ "${HF_TEST_DEB_INSTALL:-0}" = 1 ]; then
    dpkg -i "$deb" >/dev/null || fail "dpkg -i failed"
    (cd "$tmp/run" && HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg2" /usr/games/hingefight --headless --seconds 1) ||
      { dpkg -r hingefight >/dev/null; fail "the packaged program did not run"; }
    dpkg -r hingefight >/dev/null || fail "dpkg -r failed"
    [ ! -e /usr/games/hingefight ] && [ ! -e /usr/share/hingefight ] || fail "dpkg -r left files"
  fi
fi
echo "install test: 1 passed, 0 failed"
