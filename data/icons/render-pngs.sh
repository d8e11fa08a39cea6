#!/usr/bin/env bash
# Renders the PNG sizes of the application icon from corvane.svg. Run by hand
# when the icon changes (needs rsvg-convert from librsvg2-bin); the PNG files
# are kept in the sources so that building needs no SVG renderer.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256 512; do
    rsvg-convert --width "$size" --height "$size" corvane.svg --output "corvane-$size.png"
done
