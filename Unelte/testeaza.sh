#!/usr/bin/env bash
# Installs what is missing, builds the debug variant (sanitizers on, warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash Unelte/instaleaza-pachete.sh
cmake --preset debug
cmake --build --preset debug --parallel "$(nproc)"
ctest --preset debug --parallel "$(nproc)"
