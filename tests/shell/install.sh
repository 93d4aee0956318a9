#!/usr/bin/env bash
# Installing puts the program, its desktop entry, its metadata, its icons and
# its manual page where a desktop and man look for them, each one valid.
set -eu
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
failed=0
fail() { echo "FAIL: $*"; failed=1; }

desktop=$share/applications/tallowin.desktop
metainfo=$share/metainfo/io.github.tallowin.tallowin.metainfo.xml
manual=$share/man/man1/tallowin.1
[ -f "$manual" ] || manual=$manual.gz
for file in "$prefix/bin/tallowin" "$desktop" "$metainfo" "$manual" "$share/icons/hicolor/scalable/apps/tallowin.svg"; do
    [ -f "$file" ] || fail "missing ${file#"$prefix"/}"
done
[ -x "$prefix/bin/tallowin" ] || fail "bin/tallowin is not executable"

# Each icon image is a PNG of the size its folder names.
for size in 16 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/tallowin.png
    if [ ! -f "$icon" ]; then
        fail "missing icon $size x $size"
        continue
    fi
    signature=$(od -An -tx1 -N8 "$icon" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "$size x $size icon is not a PNG"
    read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
    [ "$width x $height" = "$size x $size" ] || fail "$size x $size icon is $width x $height"
done

grep -qx "Icon=tallowin" "$desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=tallowin" "$desktop" || fail "the desktop entry starts another program"
desktop-file-validate "$desktop" || fail "desktop entry"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "AppStream metadata"
# Every language the program speaks names and describes it in both.
while read -r language; do
    grep -q "^Comment\[$language\]=." "$desktop" || fail "the desktop entry has no comment in $language"
    grep -q "^Keywords\[$language\]=." "$desktop" || fail "the desktop entry has no keywords in $language"
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metadata has no summary in $language"
    grep -q "<p xml:lang=\"$language\">" "$metainfo" || fail "the metadata has no description in $language"
done <"$(dirname "$0")/../../po/LINGUAS"
grep -q '<launchable type="desktop-id">tallowin.desktop</launchable>' "$metainfo" ||
    fail "the metadata launches another desktop entry"

# The metadata and the manual page carry the program's version.
grep -q "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\"" "$metainfo" ||
    fail "the metadata has no dated release $version"
zgrep -q "^\.TH TALLOWIN 1 .*\"Tallowin $version\"" "$manual" || fail "the manual page is not for Tallowin $version"

# The manual page renders without a single warning.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page warnings: $warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>/dev/null | grep -q "EXIT STATUS" || fail "manual page does not render"

[ "$failed" -eq 0 ] || exit 1
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
