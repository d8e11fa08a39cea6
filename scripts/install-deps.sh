#!/usr/bin/env bash
# Installs what building, running and testing Corvane needs on Debian 12,
# skipping the packages that are already there. Runs apt-get through sudo when
# not root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev libzip-dev zlib1g-dev libsqlite3-dev libbenchmark-dev
    # The synopsis: dtl for its word diff; xmllint checks its TEI in the tests.
    libdtl-dev libxml2-utils
    # Peers of the tests: pdftotext reads back printed and exported PDFs, PHYLIP's
    # neighbor checks the tree code, dot reads the exported tree graphs.
    poppler-utils phylip graphviz
    # Fonts: a Latin one for the text lists, a Japanese one for the menu captions.
    fontconfig fonts-dejavu-core fonts-ipafont-gothic
    # The walk of the window through the accessibility bus: a virtual X server,
    # a D-Bus session, the AT-SPI bus and the system Python's binding to it.
    xvfb dbus-daemon at-spi2-core python3-pyatspi
    # Translations: lupdate/lrelease and CMake's qt_add_translations build the
    # .qm files; Qt's own translations show its dialogs in the reader's language.
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # Facsimiles: TIFF folio images are decoded through Qt's image format plugins.
    qt6-image-formats-plugins
)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
    sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
