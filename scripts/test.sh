#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# test.sh [build-dir [extra cmake arguments...]]
# MORVANE_CTEST_REPEAT, when set, is passed to ctest --repeat (for example until-pass:2).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-$root/build}"; shift || true
"$root/scripts/install-deps.sh"
"$root/scripts/configure.sh" "$dir" "$@"
cd "$dir"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 ${MORVANE_CTEST_REPEAT:+--repeat "$MORVANE_CTEST_REPEAT"}
