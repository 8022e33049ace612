#!/usr/bin/env bash
# The Windows add-on file a user installs holds no debug information (no .debug_* section) and no symbol table,
# and names by its GNU debug link the file beside it that holds them. Fails, saying what it found, otherwise.
#   Unelte/verifica-fisierul-livrat.sh build/windows-release/Src/KERVO.apx
set -euo pipefail
fisier=$1
unelte=x86_64-w64-mingw32

sectiuni=$("$unelte-objdump" -h "$fisier" | awk '$1 ~ /^[0-9]+$/ { print $2 }')
# objdump -t writes one line per symbol, each beginning with its number in brackets.
simboluri=$("$unelte-objdump" -t "$fisier" | grep -c '^\[' || true)

esec=0
if grep -q '^\.debug_' <<<"$sectiuni"; then
  echo "$fisier: are informatii de depanare:" $(grep '^\.debug_' <<<"$sectiuni") >&2
  esec=1
fi
if [ "$simboluri" -ne 0 ]; then
  echo "$fisier: are tabel de simboluri ($simboluri simboluri)" >&2
  esec=1
fi
if ! grep -qx '\.gnu_debuglink' <<<"$sectiuni"; then
  echo "$fisier: nu numeste fisierul cu informatiile de depanare (.gnu_debuglink)" >&2
  esec=1
else
  # The link holds the file's name, ended by a zero byte, then its checksum; objcopy writes it out while it
  # makes a copy, which goes.
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  "$unelte-objcopy" --dump-section .gnu_debuglink="$tmp/legatura" "$fisier" "$tmp/copie"
  nume=$(tr '\0' '\n' <"$tmp/legatura" | head -n 1)
  if [ ! -f "$(dirname "$fisier")/$nume" ]; then
    echo "$fisier: fisierul cu informatiile de depanare, $nume, nu e langa el" >&2
    esec=1
  fi
fi
if [ "$esec" -ne 0 ]; then
  echo "verifica-fisierul-livrat: $fisier nu e curatat cum il livram" >&2
  exit 1
fi
echo "$fisier: fara informatii de depanare si fara simboluri; ele sunt in $nume"
