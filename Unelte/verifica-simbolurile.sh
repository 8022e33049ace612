#!/usr/bin/env bash
# The layers hold at the link as well: a function declared by hand in one library (not through a header of a
# layer it may see) and defined in another it does not stand on would link, since the final link takes every
# library. For each layer library, every symbol it uses that another layer library defines must be defined by
# itself, by a library it links, or by what those pass on (their public layers, not their private neighbours).
# Usage: verifica-simbolurile.sh <build folder>   (reads <build>/straturi/arhive.txt, made at configure time)
set -euo pipefail
constructie=${1:?verifica-simbolurile.sh: dă dosarul construcției}
lista="$constructie/straturi/arhive.txt"
[ -r "$lista" ] || { echo "verifica-simbolurile.sh: lipseste $lista" >&2; exit 2; }
nm=${NM:-nm}
lucru=$(mktemp -d)
trap 'rm -rf "$lucru"' EXIT

# "library symbol" for each global symbol a library defines for good (code, data; not the weak copies of inline
# functions and templates, which every user carries), and for each one it leaves undefined.
while read -r biblioteca arhiva _; do
  [ -r "$arhiva" ] || { echo "verifica-simbolurile.sh: $arhiva nu e construita" >&2; exit 2; }
  "$nm" --defined-only --format=posix "$arhiva" 2>/dev/null |
    awk -v b="$biblioteca" 'NF >= 2 && $2 ~ /^[TDBRG]$/ { print b, $1 }' >>"$lucru/definite"
  "$nm" --undefined-only --format=posix "$arhiva" 2>/dev/null |
    awk -v b="$biblioteca" 'NF >= 2 && $2 == "U" { print b, $1 }' >>"$lucru/folosite"
done <"$lista"

awk '
  FILENAME == ARGV[1] {
    # library archive links passes-on: both lists end with a comma
    n = split($3, l, ","); for (i = 1; i <= n; i++) if (l[i] != "") leaga[$1, l[i]] = 1
    n = split($4, p, ","); for (i = 1; i <= n; i++) if (p[i] != "") transmite[$1, p[i]] = 1
    biblioteci[$1] = 1
    next
  }
  FILENAME == ARGV[2] { if (!($2 in cine)) cine[$2] = $1; else if (cine[$2] != $1) cine[$2] = cine[$2] " " $1; next }
  {
    b = $1; s = $2
    if (!(s in cine)) next                       # the system, the compiler or a library outside the layers
    if (!(b in vazute)) { vazute[b] = 1; inchide(b) }
    n = split(cine[s], d, " ")
    for (i = 1; i <= n; i++) if ((b, d[i]) in permis) next
    print b " foloseste " s " definit in " cine[s] ", pe care nu se sprijina"
    gresit = 1
  }
  # What `b` may reach: itself, what it links, and what each of those passes on, again and again.
  function inchide(b,    x, y, schimbat) {
    permis[b, b] = 1
    for (x in biblioteci) if ((b, x) in leaga) permis[b, x] = 1
    do {
      schimbat = 0
      for (x in biblioteci) if ((b, x) in permis)
        for (y in biblioteci) if ((x, y) in transmite && !((b, y) in permis)) { permis[b, y] = 1; schimbat = 1 }
    } while (schimbat)
  }
  END { exit gresit }
' "$lista" "$lucru/definite" "$lucru/folosite" | sort -u | { c++filt 2>/dev/null || cat; } >"$lucru/raport" || true
if [ -s "$lucru/raport" ]; then
  cat "$lucru/raport" >&2
  echo "verifica-simbolurile.sh: o biblioteca foloseste un strat pe care nu-l numeste" >&2
  exit 1
fi
echo "verifica-simbolurile.sh: fiecare strat foloseste doar ce numeste"
