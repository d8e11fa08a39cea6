#!/usr/bin/env bash
# Installs what is missing, builds Corvane and opens the reader on the bundled
# demo data (build/default/bin/Data.zip, made by the build).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/bin/corvane "$@"
