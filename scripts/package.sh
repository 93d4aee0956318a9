#!/usr/bin/env bash
# Builds the Debian package into dist/: installs the packaging tools and the
# build dependencies that are missing, then builds in a copy of the tree so
# that the tree itself stays as it was. Uses sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
tools=(build-essential debhelper dpkg-dev lintian)
missing=()
for package in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ] || ! dpkg-checkbuilddeps >/dev/null 2>&1; then
    echo "Installing the packaging tools and the build dependencies"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${tools[@]}" >/dev/null
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get build-dep -y -qq --no-install-recommends ./ >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/tallowin-1.00
mkdir "$copy"
# Everything but version control, build folders and earlier packages.
tar -C "$source" --anchored --exclude=./.git --exclude='./build*' --exclude=./dist \
    --exclude=./.cache --exclude='./obj-*' -cf - . | tar -C "$copy" -xf -

echo "Building the package (a few minutes)..."
if ! (cd "$copy" && dpkg-buildpackage -b -us -uc >"$work/build.log" 2>&1); then
    tail -n 40 "$work/build.log"
    exit 1
fi
mkdir -p dist
deb=$(cd "$work" && ls tallowin_*.deb)
mv "$work/$deb" dist/
echo "Built dist/$deb"
echo "lintian:"
lintian --info --fail-on error "dist/$deb"
