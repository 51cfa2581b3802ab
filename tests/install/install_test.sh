#!/usr/bin/env bash
# Installs Quendel from a finished build as a packager would, and checks:
#   - `cmake --install` into a temporary DESTDIR puts exactly the expected files in place, the
#     icons at their sizes;
#   - desktop-file-validate and appstreamcli pass on the installed files, and the manual page
#     renders without a warning;
#   - the installed program answers --version, --help and a mistake with no display at all, so
#     it cannot have started a window;
#   - the caller's voice and the statistics chart are libraries of their own in the program's
#     folder under LIBDIR, which the program does not link (it loads them when it first speaks and
#     when the statistics window is first opened);
#   - cpack builds a .deb holding the same files, its dependencies worked out from the program
#     and those libraries.
#
#   install_test.sh BUILD_DIR VERSION DESKTOP_ID CMAKE CPACK LIBDIR
#
# Prints one line per check and exits non-zero if any check fails.
set -uo pipefail

build=${1:?usage: install_test.sh BUILD_DIR VERSION DESKTOP_ID CMAKE CPACK LIBDIR}
version=${2:?}
id=${3:?}
cmake=${4:?}
cpack=${5:?}
libdir=${6:?}

for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps groff identify; do
    command -v "$tool" >/dev/null || { echo "FAIL - $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shellcheck source=../support/checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

icon_sizes=(16 24 32 48 64 128 256)
expected_files() {
    echo usr/bin/quendel
    echo "usr/$libdir/quendel/libquendel_voice.so"
    echo "usr/$libdir/quendel/libquendel_charts.so"
    echo "usr/share/applications/$id.desktop"
    for size in "${icon_sizes[@]}"; do echo "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"; done
    echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo "usr/share/metainfo/$id.metainfo.xml"
    echo usr/share/man/man6/quendel.6
    echo usr/share/doc/quendel/copyright
}
expected_files | sort >"$work/expected"

# --- cmake --install into a DESTDIR -------------------------------------------------------
root=$work/root
if ! DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "cmake --install"
    exit 1
fi
(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$work/installed"
check "the install puts exactly the program, desktop entry, icons, metainfo, manual page and licence in place" \
    diff "$work/expected" "$work/installed"

png_is() {  # png_is FILE SIZE
    [ "$(identify -format '%m %wx%h' "$1" 2>/dev/null)" = "PNG $2x$2" ]
}
for size in "${icon_sizes[@]}"; do
    check "the ${size} px icon is a ${size} x ${size} PNG image" \
        png_is "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" "$size"
done
check "the scalable icon is an SVG image" grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$id.svg"

quiet() {  # quiet COMMAND...: succeeds when COMMAND does and prints nothing at all
    local output
    output=$("$@" 2>&1) || { echo "$output"; return 1; }
    [ -z "$output" ] || { echo "$output"; return 1; }
}
check "desktop-file-validate passes with nothing to say" \
    quiet desktop-file-validate "$root/usr/share/applications/$id.desktop"
check "appstreamcli validate passes on the metainfo" \
    appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
check "appstreamcli validate-tree passes on the installed tree" \
    appstreamcli validate-tree --no-net "$root/usr"
check "the metainfo has a release of version $version" \
    grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml"
needs() {  # needs FILE: the shared libraries FILE names as needed
    readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
}
check "the program does not link the voice's libraries: it loads the voice library when it first speaks" \
    bash -c '! grep -E "espeak|pulse" <<<"$1"' _ "$(needs "$root/usr/bin/quendel")"
check "the program does not link Qt Charts: it loads the chart library with the statistics window" \
    bash -c '! grep -q Charts <<<"$1"' _ "$(needs "$root/usr/bin/quendel")"
check "the chart library links Qt Charts" \
    bash -c 'grep -q libQt6Charts <<<"$1"' _ "$(needs "$root/usr/$libdir/quendel/libquendel_charts.so")"
check "the voice library links espeak-ng and PulseAudio" \
    bash -c 'grep -q libespeak-ng <<<"$1" && grep -q libpulse-simple <<<"$1"' _ "$(needs "$root/usr/$libdir/quendel/libquendel_voice.so")"
check "the manual page renders without a warning" quiet groff -t -man -ww -z -Tutf8 "$root/usr/share/man/man6/quendel.6"
check "the manual page names version $version" grep -q "Quendel $version" "$root/usr/share/man/man6/quendel.6"

# --- the installed program's command line, with no display of any kind ----------------------
holds() {  # holds TEXT PART: TEXT contains PART, taken literally
    [[ "$1" == *"$2"* ]]
}
answered() {  # answered STATUS OUTPUT_PART ERROR_PART: the last run's result; "" for an empty stream
    [ "$status" = "$1" ] || return 1
    if [ -n "$2" ]; then holds "$out" "$2" || return 1; else [ -z "$out" ] || return 1; fi
    if [ -n "$3" ]; then holds "$err" "$3"; else [ -z "$err" ]; fi
}
run_quendel() {  # run_quendel ARGS...: sets status, out and err
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        timeout 30 "$root/usr/bin/quendel" "$@" >"$work/out" 2>"$work/err"
    status=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}
run_quendel --version
check "--version prints 'quendel $version', exits 0 and writes nothing else" \
    test "$status:$out:$err" = "0:quendel $version:"
run_quendel --help
check "--help prints the usage and exits 0" answered 0 "Usage: quendel [options]" ""
check "--help lists --version" holds "$out" "--version"
run_quendel --no-such-option
check "an unknown option exits 2 with an error naming it on standard error only" \
    answered 2 "" "Unknown option 'no-such-option'"

# --- the Debian package ---------------------------------------------------------------------
if "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1; then
    pass "cpack -G DEB builds the package"
else
    cat "$work/cpack.log"
    fail "cpack -G DEB builds the package"
    exit 1
fi
deb=$(find "$work/package" -maxdepth 1 -name "quendel_${version}_*.deb")
check "the package is named quendel_${version}_ARCH.deb" test -n "$deb" -a -f "$deb"
if [ -f "$deb" ]; then
    dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v '/$' | sed 's|^\./||' | sort >"$work/packaged"
    check "the package holds the program, desktop entry, icons, metainfo, manual page and licence" \
        diff "$work/expected" "$work/packaged"
    depends=$(dpkg-deb --field "$deb" Depends)
    echo "     Depends: $depends"
    check "the package depends on the Qt libraries the program links, found by dpkg-shlibdeps" \
        grep -q 'libqt6widgets6' <<<"$depends"
    check "the package depends on the fonts" grep -qw 'fonts-liberation2' <<<"$depends"
    check "the package depends on Qt Charts, found in the chart library" grep -q 'libqt6charts6' <<<"$depends"
    check "the package depends on espeak-ng and PulseAudio, found in the voice library" \
        bash -c 'grep -q libespeak-ng1 <<<"$1" && grep -q libpulse0 <<<"$1"' _ "$depends"
fi

[ "$failures" -eq 0 ] && echo "all install checks passed" || echo "$failures install check(s) failed"
exit $((failures > 0))
