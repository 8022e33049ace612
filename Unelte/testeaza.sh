#!/usr/bin/env bash
# Installs what is missing, builds the debug variant (sanitizers on, warnings as errors) and runs every test
# and the main job; then runs each fuzz target for a short while (clang, build/fuzz); then builds the Windows variant with
# mingw-w64 and runs its tests and one end-to-end run under wine, and the same run with the Release add-on file.
# Each stage begins with a heading; the run ends with a table of the stages, passed or failed, and their times, and
# one that fails stops the run and is named.
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p build

etape=() rezultate=() timpi=()

tabel() {
  echo
  printf '%-46s %-9s %s\n' "Etapa" "Rezultat" "Timp"
  for i in "${!etape[@]}"; do
    printf '%-46s %-9s %dm%02ds\n' "${etape[$i]}" "${rezultate[$i]}" $((timpi[i] / 60)) $((timpi[i] % 60))
  done
}

# Runs one stage in a shell of its own that stops at its first failing command.
etapa() {
  local nume=$1 inceput=$SECONDS cod=0
  shift
  echo
  echo "==== $nume ===="
  set +e
  (set -e; "$@")
  cod=$?
  set -e
  etape+=("$nume") timpi+=($((SECONDS - inceput)))
  if [ "$cod" -ne 0 ]; then
    rezultate+=("ESUAT")
    tabel
    echo "testeaza: etapa „$nume” a esuat (cod $cod)" >&2
    exit "$cod"
  fi
  rezultate+=("trecut")
}

# The package manager's output goes to a file, shown only when it fails.
pachete() {
  bash Unelte/instaleaza-pachete.sh >build/pachete.txt 2>&1 || { cat build/pachete.txt; return 1; }
  echo "pachetele sunt la zi (detalii in build/pachete.txt)"
}

constructie() {
  cmake --preset debug
  cmake --build --preset debug --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

teste() { ctest --preset debug --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"; }

# The main job, as a user runs it: it ends well and plays the whole conversation (the property line's deletion
# refused on its locked layer, the rest done), short arrays on one line and its closing summary, shown here.
rulare() {
  bash Unelte/ruleaza.sh >build/rulare.txt 2>&1 || { cat build/rulare.txt; return 1; }
  local rand
  for rand in '<- c4 arata: ok' '[evidentiere] ' 'fisier primit la /archicad/plansa' 'bulina.png: ' \
      '"facute": 3,' '"facute": 7,' '"facute": 4,' 'ales cu clic: (2.00; 3.00)' 'Etaj nou „Subsol”' 'Mută elementul 72A5008C…' \
      'aprobata in chat (2 operatii)' 'operatia 1: elementul e pe un strat BLOCAT' 'făcute 1 din 2' \
      'nu mai e valabila' '[gazda] anulat "KERVO: 3 modificări"' \
      'necunoscuta: eroare: comanda necunoscuta' 'la revedere: sesiune-1' \
      '"inceput": [-8.0, 1.0],' 'e identic octet cu octet cu Gazda/Proiecte/casa.pln'; do
    grep -qF -- "$rand" build/rulare.txt || { cat build/rulare.txt; echo "lipseste din rulare: $rand" >&2; return 1; }
  done
  # Undo took the project back to the bytes it was opened from.
  cmp build/rulare/dupa-anulare.pln Gazda/Proiecte/casa.pln
  sed -n '/^\[rulare\] rezumat:/,$p' build/rulare.txt
  echo "(toata rularea in build/rulare.txt)"
}

fuzz() { bash Unelte/fuzz.sh; }

# Windows: a throw-away wine prefix of its own, so the Credential Manager the tests write to is a test one.
windows() {
  rm -rf "$WINEPREFIX"
  cmake --preset windows
  cmake --build --preset windows --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  wineboot --init >/dev/null 2>&1
  # No display here: wine's null graphics driver still makes windows, so the tests' real dialogs can be made and
  # pressed. Once the prefix is written, every test starts from the same settings.
  wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
  wineserver -w
  # One server for every test, started before them: test programs started side by side on a stopped server race
  # to start it, and one that loses dies before its first line. The system's own processes start here too,
  # writing nowhere: started by the first test program, they would hold its output open for as long as the
  # server lives.
  wineserver -p
  wineboot >/dev/null 2>&1 </dev/null
  ctest --preset windows --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
  bash Unelte/capat-la-capat-windows.sh
}

# The file a user installs: the Release build, stripped by the build (its debug information beside it), run the
# same way from one end to the other.
release() {
  cmake --preset windows-release
  cmake --build --preset windows-release --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  bash Unelte/verifica-fisierul-livrat.sh build/windows-release/Src/KERVO.apx
  bash Unelte/capat-la-capat-windows.sh build/windows-release
  echo "KERVO.apx (Release, Windows): $(stat -c %s build/windows-release/Src/KERVO.apx) octeti"
}

export WINEPREFIX="$PWD/build/windows/wine" WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true' EXIT

etapa "Pachete" pachete
etapa "Constructie (debug, sanitizers)" constructie
etapa "Teste (Linux)" teste
etapa "Rularea principala" rulare
etapa "Fuzzing" fuzz
etapa "Windows: constructie, teste, capat la capat" windows
etapa "Release (Windows)" release
tabel
echo "testeaza: toate etapele au trecut"
