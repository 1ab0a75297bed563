#!/bin/sh
# Builds what users install, optimised, in folders of its own under build-release/, and
# checks it; the results land in build-release/ itself.
#   scripts/package.sh deb       qrvn_<version>_<arch>.deb, the Debian package, checked
#                                with lintian, desktop-file-validate and appstreamcli
#   scripts/package.sh windows   QRVN-<version>-win64.zip and QRVN-<version>-win32.zip,
#                                each with a stripped QRVN.exe of at most 2 MB
#   scripts/package.sh           all three
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-packages.sh
out=$PWD/build-release
mkdir -p "$out"

# configure_and_build FOLDER [CMAKE ARGUMENTS...]: the program alone, without the tests.
configure_and_build() {
    build=$1
    shift
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" >/dev/null
    cmake --build "$build"
}

# The package checked by lintian (the manual page included), and its desktop entry and
# metainfo, as a user's system gets them, by their own validators. Warnings fail as
# errors do.
check_deb() {
    echo "== lintian $(basename "$1")"
    lintian --fail-on error,warning --display-info "$1"
    contents=$(mktemp -d)
    dpkg-deb -x "$1" "$contents"
    for entry in "$contents"/usr/share/applications/*.desktop; do
        echo "== desktop-file-validate ${entry#"$contents"}"
        # It ends well after a warning: any word it says stops the package.
        said=$(desktop-file-validate "$entry" 2>&1) || true
        if [ -n "$said" ]; then
            echo "$said"
            exit 1
        fi
    done
    # The metainfo with the desktop entry and icons it names. The screenshots' addresses
    # are checked by form only: the machine may be offline.
    echo "== appstreamcli validate-tree (the package's files)"
    appstreamcli validate-tree --no-net "$contents"
    rm -rf "$contents"
}

debian_flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }

deb() {
    build=$out/linux
    # Debian's compiler and linker flags for packages, hardening included (the
    # preprocessor's join the compiler's, as in Debian's own CMake builds).
    configure_and_build "$build" -DCMAKE_INSTALL_PREFIX=/usr \
        -DCMAKE_CXX_FLAGS="$(debian_flags CXXFLAGS) $(debian_flags CPPFLAGS)" \
        -DCMAKE_EXE_LINKER_FLAGS="$(debian_flags LDFLAGS)"
    rm -f "$build"/qrvn_*.deb "$out"/qrvn_*.deb
    (cd "$build" && cpack -G DEB >/dev/null)
    cp "$build"/qrvn_*.deb "$out/"
    package=$(ls "$out"/qrvn_*.deb)
    check_deb "$package"
    echo "== $package: $(wc -c <"$package") bytes"
}

windows() {
    for target in x86_64:win64 i686:win32; do
        build=$out/${target#*:}
        configure_and_build "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-${target%:*}.cmake"
        rm -f "$build"/QRVN-*.zip "$out"/QRVN-*-"${target#*:}".zip
        (cd "$build" && cpack -G ZIP >/dev/null)
        cp "$build"/QRVN-*.zip "$out/"
        zip=$(ls "$out"/QRVN-*-"${target#*:}".zip)
        python3 - "$zip" <<'EOF'
import sys, zipfile
limit = 2_000_000
with zipfile.ZipFile(sys.argv[1]) as release:
    sizes = {entry.filename: entry.file_size for entry in release.infolist()}
print(f"== {sys.argv[1]}:", ", ".join(f"{name} {size} bytes" for name, size in sorted(sizes.items())))
if sorted(sizes) != ["QRVN.exe", "README.txt"]:
    sys.exit(f"the zip should hold QRVN.exe and README.txt, not {sorted(sizes)}")
if sizes["QRVN.exe"] > limit:
    sys.exit(f"QRVN.exe is {sizes['QRVN.exe']} bytes, more than {limit}")
EOF
        echo "== $zip: $(wc -c <"$zip") bytes"
    done
}

case "${1:-all}" in
    deb) deb ;;
    windows) windows ;;
    all) deb; windows ;;
    *) echo "usage: scripts/package.sh [deb | windows]" >&2; exit 2 ;;
esac
