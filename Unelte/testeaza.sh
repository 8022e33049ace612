#!/usr/bin/env bash
# Installs what is missing, builds the debug variant (sanitizers on, warnings as errors) and runs every test;
# then runs each fuzz target for a short while (clang, build/fuzz); then builds the Windows variant with
# mingw-w64 and runs its tests and one end-to-end run under wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash Unelte/instaleaza-pachete.sh
cmake --preset debug
cmake --build --preset debug --parallel "$(nproc)"
ctest --preset debug --parallel "$(nproc)"
bash Unelte/fuzz.sh

# Windows: a throw-away wine prefix of its own, so the Credential Manager the tests write to is a test one.
export WINEPREFIX="$PWD/build/windows/wine" WINEDEBUG=-all
rm -rf "$WINEPREFIX"
cmake --preset windows
cmake --build --preset windows --parallel "$(nproc)"
wineboot --init >/dev/null 2>&1
trap 'wineserver -k 2>/dev/null || true' EXIT
ctest --preset windows --parallel "$(nproc)"
bash Unelte/capat-la-capat-windows.sh
