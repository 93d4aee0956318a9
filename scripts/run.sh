#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
echo "Building Birthday (a minute or two the first time)..."
if ! bash scripts/build.sh build >build.log 2>&1; then
    cat build.log
    exit 1
fi
exec build/program/tallowin
