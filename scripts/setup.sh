#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# skipping those already there. Uses sudo when not run as root.
set -euo pipefail

packages=(
    # build
    g++ cmake make pkgconf qt6-base-dev libgif-dev
    # the translations: Qt's tools for building them in, the toolkit's own
    # (its dialogs), and gettext for the desktop entry and metadata
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
    # asking the window systems whether they answer, before Qt does
    libwayland-dev libxcb1-dev
    # packing saved and copied PNGs
    libdeflate-dev
    # the larger icons, rendered from the drawing
    librsvg2-bin
    # checking what installing puts in place: desktop entry, metadata, manual page
    desktop-file-utils appstream man-db
    # the window system plugins: X11, Wayland and headless
    qt6-qpa-plugins qt6-wayland
    # tests in a real X window
    xvfb xauth xdotool openbox x11-utils wmctrl
    # tests in a real Wayland window, driven through the accessibility bus
    weston dbus at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pil libweston-10-dev
    # the benchmark's Wayland compositor composes with OpenGL on the processor
    libgl1-mesa-dri
    # reading saved cards: a PDF's text, pages and images
    poppler-utils
    # handing the card over, tested with the real desktop portal and its GTK
    # back end, and with xdg-email
    xdg-desktop-portal xdg-desktop-portal-gtk xdg-utils
    # handing the card to the real mail programs, which save what they were
    # given as a draft of an offline account
    thunderbird claws-mail evolution sylpheed
    # the benchmark's measure for the saved PNG's size
    optipng
    # the benchmark's measure for the saved GIF's size
    gifsicle
)
# the card's fonts and those for names in other scripts
while read -r _ package _; do
    packages+=("$package")
done < <(grep -Ev '^[[:space:]]*(#|$)' "$(dirname "$0")/../packaging/fonts.list")

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
