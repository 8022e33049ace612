#!/usr/bin/env bash
# Lists which folders of Src include which others, and fails when the includes go in a circle: a folder is a
# subsystem, and two subsystems that need each other are one subsystem cut in two.
set -euo pipefail
cd "$(dirname "$0")/../Src"

dosare=$(find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)
perechi=$(
  for d in $dosare; do
    { grep -rhoE '^#include "[A-Za-z]+/' "$d" || true; } | sed -E 's/^#include "([A-Za-z]+)\//\1/' | sort -u |
      while read -r tinta; do
        [ "$tinta" != "$d" ] && grep -qx "$tinta" <<<"$dosare" && echo "$d $tinta"
      done || true
  done
)
printf '%s\n' "$perechi"
# tsort takes the pairs as edges and names a loop on standard error, with a failing exit status.
if ! printf '%s\n' "$perechi" | tsort >/dev/null; then
  echo "incluziunile dintre dosarele din Src fac un cerc" >&2
  exit 1
fi
