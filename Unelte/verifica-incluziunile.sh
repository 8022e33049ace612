#!/usr/bin/env bash
# Lists which folders of Src (and Resources), and which domains of the stand-in host (Gazda/Simulata's folders,
# and its core, the files at its top), include which others, and fails when the includes go in a circle: a
# folder is a subsystem, and two subsystems that need each other are one subsystem cut in two. It fails as
# well on an include that climbs with "..": the compiler looks for a quoted include beside the including file
# first, so `#include "../legatura/Releu.hpp"` would reach a folder the layer's include paths keep out of
# sight. Every include form counts, quoted or in angle brackets, with any spacing, and each path is normalised
# (".", "..", doubled "/") and resolved the way the compiler would: beside the file when it is there, else from
# the layers' folders, where the first part names the folder.
# Usage: verifica-incluziunile.sh [the tree's root, by default this repository]
set -euo pipefail
radacina=$(realpath "${1:-$(dirname "$0")/..}")
cd "$radacina"

surse() { find "$@" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.c' \) -print0 | sort -z; }
parti=()
for parte in Src Resources Gazda Unelte; do [ -d "$parte" ] && parti+=("$parte"); done
if [ ${#parti[@]} -eq 0 ]; then
  echo "verifica-incluziunile.sh: nici Src, nici Gazda, nici Unelte in $radacina" >&2
  exit 2
fi

# One line per include: "relativ <file>:<line>: <include>" for a climbing one, "muchie <from> <to>" for an
# include between two folders of the add-on (Src's folders and Resources).
rezultat=$(surse "${parti[@]}" | xargs -0 -r awk '
  function normalizeaza(cale,    n, p, i, stiva, k, iesire) {
    n = split(cale, p, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (p[i] == "" || p[i] == ".") continue
      if (p[i] == "..") { if (k > 0 && stiva[k] != "..") k--; else stiva[++k] = ".."; continue }
      stiva[++k] = p[i]
    }
    iesire = ""
    for (i = 1; i <= k; i++) iesire = iesire (i > 1 ? "/" : "") stiva[i]
    return iesire
  }
  function exista(cale,    linie, r) {
    r = (getline linie < cale); close(cale); return r >= 0
  }
  # The folder a path from the root lies in ("" when none): Src/<folder>/..., Resources/..., one of the
  # domains of the stand-in host, Gazda/Simulata/<domain>/..., or the core of the host, the files at the top
  # of Gazda/Simulata ("Simulata").
  function dosarul(cale,    p) {
    split(cale, p, "/")
    if (p[1] == "Src" && cale ~ /^Src\/[^\/]+\//) return p[2]
    if (p[1] == "Resources") return "Resources"
    if (cale ~ /^Gazda\/Simulata\/[^\/]+\//) return "Simulata/" p[3]
    if (cale ~ /^Gazda\/Simulata\/[^\/]+$/) return "Simulata"
    return ""
  }
  FNR == 1 { dosar_fisier = FILENAME; sub(/\/[^\/]*$/, "", dosar_fisier); al_cui = dosarul(FILENAME) }
  /^[ \t]*#[ \t]*include[ \t]*["<]/ {
    linie = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", linie)
    cale = substr(linie, 2); sub(/[">].*$/, "", cale)
    if (("/" cale "/") ~ /\/\.\.\//) print "relativ " FILENAME ":" FNR ": " $0
    if (al_cui == "") next
    langa = normalizeaza(dosar_fisier "/" cale)
    if (substr(linie, 1, 1) == "\"" && exista(langa)) tinta = dosarul(langa)
    else if (normalizeaza(cale) ~ /^Simulata\/[^\/]+\//) {
      tinta = normalizeaza(cale); sub(/^Simulata\//, "", tinta); sub(/\/.*$/, "", tinta); tinta = "Simulata/" tinta
    } else {
      tinta = normalizeaza(cale); sub(/\/.*$/, "", tinta)
      if (normalizeaza(cale) !~ /\//) tinta = ""
    }
    if (tinta != "" && tinta != al_cui) print "muchie " al_cui " " tinta
  }')

dosare=$( { find Src -mindepth 1 -maxdepth 1 -type d -printf '%f\n' 2>/dev/null || true; echo Resources
  if [ -d Gazda/Simulata ]; then echo Simulata; fi
  find Gazda/Simulata -mindepth 1 -maxdepth 1 -type d -printf 'Simulata/%f\n' 2>/dev/null || true; } | sort)
perechi=$(grep '^muchie ' <<<"$rezultat" | cut -d' ' -f2- | sort -u |
  while read -r de la; do grep -qx "$la" <<<"$dosare" && echo "$de $la"; done || true)
printf '%s\n' "$perechi"

esec=0
if grep -q '^relativ ' <<<"$rezultat"; then
  grep '^relativ ' <<<"$rezultat" | cut -d' ' -f2- >&2
  echo "o incluziune urca cu \"..\": numeste antetul dupa dosarul lui (\"legatura/Releu.hpp\")" >&2
  esec=1
fi
# tsort takes the pairs as edges and names a loop on standard error, with a failing exit status.
if ! printf '%s\n' "$perechi" | tsort >/dev/null; then
  echo "incluziunile dintre dosarele din Src (sau dintre domeniile si nucleul gazdei simulate) fac un cerc" >&2
  esec=1
fi
exit $esec
