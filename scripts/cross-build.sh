#!/usr/bin/env bash
# Builds the game and the engine's tests for another CPU on a Debian 12 machine:
#   scripts/cross-build.sh arm64|armhf [BUILD_DIR]
# It installs what is missing with apt-get (through sudo when not root, non-interactively): the
# target architecture for multiarch, Debian's cross compiler, the target's -dev packages and
# qemu's user-mode emulator, which runs the result (scripts/cross-test.sh).
#
# Box2D is built from Debian's own source package rather than taken as Debian's binary: that one is
# compiled with the compiler's default of fusing multiplies and adds, which arm compilers do, and
# a fight simulated with it comes out differently than on a desktop. The source comes through
# apt-get source, so a deb-src entry for the release is added when none is there.
set -euo pipefail

arch=${1:-}
case "$arch" in
    arm64) triplet=aarch64-linux-gnu ;;
    armhf) triplet=arm-linux-gnueabihf ;;
    *)
        echo "usage: $0 arm64|armhf [BUILD_DIR]" >&2
        exit 2
        ;;
esac
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${2:-$here/build-cross-$arch}")
jobs=${JOBS:-$(nproc)}

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

packages=(
    "g++-$triplet" qemu-user dpkg-dev cmake pkg-config nlohmann-json3-dev
    "libsdl2-dev:$arch" "libsdl2-ttf-dev:$arch" "libsdl2-image-dev:$arch" "libopenal-dev:$arch"
    "libsqlite3-dev:$arch" "libcurl4-openssl-dev:$arch" "libgtest-dev:$arch" "libenet-dev:$arch"
)

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

install_packages() {
    local missing=() p
    for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing for $arch: ${missing[*]}"
    if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
        "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    # The target's libraries must be the very versions of the machine's own (Debian's multiarch
    # rule), so those are brought up to date along with them.
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# A deb-src entry for the release the machine runs, from the archive its packages come from.
add_source_entry() {
    local codename uri file=/etc/apt/sources.list.d/hingefight-cross-src.sources
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    uri=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' |
        awk -v s="$codename" '$2 == s { print $1; exit }')
    uri=${uri:-http://deb.debian.org/debian/}
    echo "Adding the source entry $file ($uri $codename main)"
    printf '%s\n' "# Added by hingefight's scripts/cross-build.sh for the Box2D source it builds." \
        "Types: deb-src" "URIs: $uri" "Suites: $codename" "Components: main" \
        "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        "${sudo_cmd[@]}" tee "$file" >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
}

# Unpacks the Box2D version the machine's libbox2d-dev has, into $build/box2d-source.
fetch_box2d() {
    local version dest=$build/box2d-source
    version=$(dpkg-query -W -f='${Version}' libbox2d-dev 2>/dev/null || true)
    if [ -f "$dest/.version" ] && [ "$(cat "$dest/.version")" = "$version" ]; then return 0; fi
    apt-get source --print-uris "box2d${version:+=$version}" >/dev/null 2>&1 || add_source_entry
    local tmp
    tmp=$(mktemp -d "$build/box2d-fetch.XXXXXX")
    (cd "$tmp" && apt-get source -qq "box2d${version:+=$version}" >/dev/null 2>&1) || {
        echo "cross-build: could not fetch Box2D's source package (box2d${version:+ $version})" >&2
        rm -rf "$tmp"
        exit 1
    }
    rm -rf "$dest"
    mv "$(find "$tmp" -mindepth 1 -maxdepth 1 -type d -name 'box2d-*' | head -n 1)" "$dest"
    rm -rf "$tmp"
    echo "$version" >"$dest/.version"
}

install_packages
mkdir -p "$build"
fetch_box2d
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/toolchains/$triplet.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DHF_BOX2D_SOURCE="$build/box2d-source" \
    -DHF_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target hingefight hf_engine_tests
echo "cross-build: $build/hingefight and $build/hf_engine_tests ($arch)"
