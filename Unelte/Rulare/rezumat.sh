#!/usr/bin/env bash
# The main job's closing summary, from what the run left in its folder: the commands the fake service sent
# and how they ended, the changes made and undone, where the files are, and whether the project saved after
# Undo holds the same bytes as the one opened.
# Usage: rezumat.sh <the run's folder> <the project opened>
set -euo pipefail
rulare="$1"
deschis="$2"
serviciu="$rulare/serviciu.txt"
gazda="$rulare/gazda.txt"
raspunsuri="$rulare/primite/raspunsuri"

# How many lines of a file match; 0 (not a failure) when none does.
numara() { grep -cE -- "$1" "$2" || true; }
# The sum of the numbers a pattern's single group takes in the replies the service kept.
aduna() { grep -ohE -- "$1" "$raspunsuri"/*.json 2>/dev/null | grep -oE '[0-9]+$' | awk '{s += $1} END {print s + 0}'; }

comenzi=$(numara '^\[serviciu\] \[[0-9:]+\] -> c[0-9]+ ' "$serviciu")
# The kinds in the order they first came, each with how many times: "context, modifica de 7 ori, ...".
feluri=$(grep -oE -- '^\[serviciu\] \[[0-9:]+\] -> c[0-9]+ [^ ]+' "$serviciu" | awk '
    { fel = $5; if (!(fel in cate)) ordine[++n] = fel; cate[fel]++ }
    END { for (i = 1; i <= n; i++) printf "%s%s%s", (i > 1 ? ", " : ""), ordine[i], (cate[ordine[i]] > 1 ? " de " cate[ordine[i]] " ori" : "") }')
reusite=$(numara '^\[serviciu\] \[[0-9:]+\] <- c[0-9]+ [^ ]+: ok' "$serviciu")
esuate=$(numara '^\[serviciu\] \[[0-9:]+\] <- c[0-9]+ [^ ]+: eroare' "$serviciu")
loturi=$(grep -lF '"modificat":true' "$raspunsuri"/*.json 2>/dev/null | wc -l)
facute=$(aduna '"facute":[0-9]+')
refuzate=$(grep -ohF '"facut":false' "$raspunsuri"/*.json 2>/dev/null | wc -l)
anulate=$(numara '^\[gazda\] anulat ' "$gazda")

echo "[rulare] rezumat:"
echo "[rulare]   comenzi trimise de serviciu: $comenzi ($feluri); $reusite cu raspuns, $esuate cu eroare"
echo "[rulare]   modificari: $loturi loturi aplicate, $facute operatii facute, $refuzate refuzate de Archicad; $anulate pasi anulati"
echo "[rulare]   fisierele rularii: $rulare"
echo "[rulare]     jurnalul add-on-ului: $rulare/casa/.local/share/KERVO/kervo-addon.log"
echo "[rulare]     fisierele primite de serviciu (planse PDF, vederi PNG) si raspunsurile: $rulare/primite"
echo "[rulare]     bulina si avizul ei, cum le arata gazda: $rulare/bulina"
echo "[rulare]     ce au afisat serviciul si gazda: $serviciu, $gazda"
sed -n 's/^\[gazda\] proiect salvat in //p' "$gazda" | while IFS= read -r proiect; do
  echo "[rulare]     proiect salvat: $(realpath -m "$proiect")"
done
dupa="$rulare/dupa-anulare.pln"
if [ ! -f "$dupa" ]; then
  echo "[rulare]   dupa anulare: $dupa lipseste"
elif cmp -s "$dupa" "$deschis"; then
  echo "[rulare]   dupa anulare: $dupa e identic octet cu octet cu $deschis"
else
  echo "[rulare]   dupa anulare: $dupa DIFERA de $deschis ($(cmp "$dupa" "$deschis" 2>&1 | head -n 1))"
fi
