#!/usr/bin/env bash
# Installing puts the program, its desktop entry and its icons where a
# desktop looks for them.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/tallowin share/applications/tallowin.desktop \
            share/icons/hicolor/16x16/apps/tallowin.png share/icons/hicolor/32x32/apps/tallowin.png; do
    [ -f "$prefix/$file" ] || { echo "missing: $file"; exit 1; }
done
grep -qx "Name=Tallowin" "$prefix/share/applications/tallowin.desktop"
grep -qx "Icon=tallowin" "$prefix/share/applications/tallowin.desktop"
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
