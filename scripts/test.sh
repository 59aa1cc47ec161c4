#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# test.sh [build-dir [extra cmake arguments...]]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"; shift || true
"$root/scripts/install-deps.sh"
"$root/scripts/configure.sh" "$dir" "$@"
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
