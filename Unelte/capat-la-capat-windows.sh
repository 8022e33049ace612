#!/usr/bin/env bash
# The Windows build from one end to the other, under wine: kervo-gazda.exe loads KERVO.apx (a DLL), which
# greets the Linux fake service over loopback through WinHTTP, answers one command (context) and says
# goodbye when the host quits. Needs a Windows build folder (the argument: build/windows, the windows preset,
# when none is given; build/windows-release for the file a user installs) and the fake service of build/debug.
# The wine prefix is the caller's (WINEPREFIX); the fake service's record of the conversation is checked.
#   Unelte/capat-la-capat-windows.sh [build/windows-release]
set -euo pipefail
cd "$(dirname "$0")/.."

constructie="${1:-build/windows}"
rulare="$PWD/$constructie/rulare"
rm -rf "$rulare"
mkdir -p "$rulare"
export WINEDEBUG="${WINEDEBUG:--all}"

cheie="krvwindows01.capatlacapat"
# --ramai: the service stays for the goodbye, after its command was answered, until it is stopped here.
build/debug/Unelte/ServiciuFals/kervo-serviciu-fals --cheie "$cheie" --comenzi Unelte/Rulare/windows.comenzi \
    --ramai >"$rulare/serviciu.txt" 2>&1 &
serviciu=$!
trap 'kill "$serviciu" 2>/dev/null || true' EXIT

# The first line names the address the service listens on.
for _ in $(seq 100); do
  if [ -s "$rulare/serviciu.txt" ]; then break; fi
  sleep 0.1
done
adresa=$(head -n 1 "$rulare/serviciu.txt")
adresa="${adresa##* }"

# Windows paths of the files, as the host program and the add-on see them under wine.
cale() { winepath -w "$1" 2>/dev/null; }
rezultat=0
KERVO_SERVER="$adresa" KERVO_CHEIE_PROBA="$cheie" timeout 300 \
    wine "$constructie/Gazda/kervo-gazda.exe" --addon "$(cale "$constructie/Src/KERVO.apx")" \
    --proiect "$(cale Gazda/Proiecte/casa.pln)" --scenariu "$(cale Unelte/Rulare/windows.scenariu)" \
    >"$rulare/gazda.txt" 2>&1 || rezultat=$?

# Stopped, the service prints what came last (the goodbye among it).
kill -TERM "$serviciu" 2>/dev/null || true
wait "$serviciu" 2>/dev/null || true
trap - EXIT

lipsa=()
grep -q "salut de la" "$rulare/serviciu.txt" || lipsa+=("salutul")
grep -q "<- c1 context: ok" "$rulare/serviciu.txt" || lipsa+=("raspunsul la context")
grep -q "la revedere" "$rulare/serviciu.txt" || lipsa+=("la revedere")
if [ "$rezultat" -ne 0 ] || [ ${#lipsa[@]} -ne 0 ]; then
  echo "capat la capat sub wine: ESUAT (cod $rezultat; lipsesc: ${lipsa[*]:-nimic})" >&2
  sed 's/^/[gazda] /' "$rulare/gazda.txt" >&2
  sed 's/^/[serviciu] /' "$rulare/serviciu.txt" >&2
  exit 1
fi
echo "capat la capat sub wine: salut, context, la revedere ($constructie/rulare)"
