#!/usr/bin/env bash
# The main job: builds the add-on, the stand-in host and the fake service, then runs the add-on in the host
# with the sample house and the sample assistant's page, connected over loopback to the fake service, which
# plays a short conversation. Every command and its reply are printed as they happen; the run's files (the
# add-on's log among them) stay in build/rulare. A closing summary (Unelte/Rulare/rezumat.sh) says what was
# run and changed, where the files are, and whether the project saved after Undo equals the one opened.
#
# The lines' prefixes: [serviciu] what the fake service sees and sends (-> a command, <- its reply);
# [gazda], [meniu], [alerta], [paleta], [pagina] what the host shows; "> " a step of the host's scenario;
# [jurnal] a line of the add-on's log; [rulare] this script.
set -euo pipefail
cd "$(dirname "$0")/.."

mkdir -p build
# The packages the build needs, installed when some are missing (on a fresh machine), as a phase of its own.
if lipsa=$(bash Unelte/instaleaza-pachete.sh --lipsa) && [ -n "$lipsa" ]; then
  instalare="$PWD/build/instalare-rulare.txt"
  echo "[rulare] instalez pachetele lipsa: $lipsa (detalii in ${instalare#"$PWD/"})"
  if ! bash Unelte/instaleaza-pachete.sh >"$instalare" 2>&1; then
    tail -n 20 "$instalare" >&2
    echo "[rulare] instalarea pachetelor a esuat; totul in $instalare" >&2
    exit 1
  fi
fi

# The build's output goes to a file, whose end is shown when it fails; meanwhile one line says how far it got
# at each tenth of its steps (a first build takes minutes). It uses CMAKE_BUILD_PARALLEL_LEVEL jobs when that is
# set, else one per core.
constructie="$PWD/build/constructie-rulare.txt"
echo "[rulare] construiesc add-on-ul, gazda si serviciul fals (build/debug; detalii in ${constructie#"$PWD/"})"
# Read line by line in the shell: an awk on the pipe (mawk) would hold the lines back and show them in bursts.
progres() {
  local linie ultima=0 pas total zecime
  while IFS= read -r linie; do
    printf '%s\n' "$linie" >>"$constructie"
    if [[ $linie =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      pas=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
      zecime=$((10 * pas / total))
      if ((zecime > ultima && total > 20)); then
        echo "[rulare] constructie: $pas din $total pasi"
        ultima=$zecime
      fi
    fi
  done
}
: >"$constructie"
if ! {
  cmake --preset debug >>"$constructie" 2>&1 &&
    cmake --build --preset debug --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target KERVO kervo-gazda kervo-serviciu-fals 2>&1 | progres
}; then
  tail -n 40 "$constructie" >&2
  echo "[rulare] constructia a esuat; totul in $constructie" >&2
  exit 1
fi

rulare="$PWD/build/rulare"
rm -rf "$rulare"
mkdir -p "$rulare/casa" "$rulare/tmp"
# The run has a home of its own, so nothing lands in the user's: after the run it holds only the add-on's log (the
# pause marker is there only while paused; exports pass through TMPDIR and are deleted once sent).
export HOME="$rulare/casa" XDG_DATA_HOME="$rulare/casa/.local/share" XDG_CONFIG_HOME="$rulare/casa/.config"
export TMPDIR="$rulare/tmp"
# The computer's drive C: is the build's copy of the stand-in's installations (Gazda/Instalare/README.md).
export KERVO_DISC_C="$PWD/build/debug/Gazda/C"

cheie="krvrulare001.principala"
fifo="$rulare/serviciu.iesire"
mkfifo "$fifo"
build/debug/Unelte/ServiciuFals/kervo-serviciu-fals --cheie "$cheie" \
    --comenzi Unelte/Rulare/conversatie.comenzi --primite "$rulare/primite" >"$fifo" 2>&1 &
serviciu=$!
trap 'kill "$serviciu" 2>/dev/null || true; rm -f "$fifo"' EXIT

# The first line names the address the service listens on; the rest is copied through as it comes. Once
# both ends are open the pipe needs no name.
exec 3<"$fifo"
rm -f "$fifo"
read -r prima <&3
echo "[serviciu] $prima"
adresa="${prima##* }"
# What both programs print is also kept (build/rulare/*.txt), for the closing summary.
sed -u 's/^/[serviciu] /' <&3 | tee "$rulare/serviciu.txt" &
copiere=$!
exec 3<&-

rezultat=0
KERVO_SERVER="$adresa" KERVO_CHEIE_PROBA="$cheie" \
    build/debug/Gazda/kervo-gazda --addon build/debug/Src/KERVO.apx --proiect Gazda/Proiecte/casa.pln \
    --scenariu Unelte/Rulare/gazda.scenariu --pagina Gazda/Proiecte/asistent.html | tee "$rulare/gazda.txt" ||
    rezultat=$?

wait "$serviciu" || rezultat=1
wait "$copiere" || true
trap - EXIT
bash Unelte/Rulare/rezumat.sh "$rulare" Gazda/Proiecte/casa.pln
exit "$rezultat"
