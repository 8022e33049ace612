#!/usr/bin/env bash
# Builds the libFuzzer targets of Teste/Fuzz with clang (preset `fuzz`, folder build/fuzz, apart from the GCC
# builds; the preset builds the add-on and the three programs too, so that clang sees all the code) and runs
# each for KERVO_FUZZ_SECUNDE seconds (20 by default), all at once, starting from its seed corpus in
# Teste/Fuzz/corpus/<name>/. Every target runs even when one fails; the run fails when any found a fault.
#
# A fault's input is kept in build/fuzz/gasite/<name>/ and its report in build/fuzz/jurnal/<name>.txt. To
# replay it: build/fuzz/Teste/Fuzz/fuzz-<name> <input>. Once the fault is fixed, add the input to the
# target's corpus, so every later run tries it first.
set -euo pipefail
cd "$(dirname "$0")/.."

secunde="${KERVO_FUZZ_SECUNDE:-20}"
constructie=build/fuzz

cmake --preset fuzz
cmake --build --preset fuzz --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# Undefined behaviour stops the program (it is built not to recover), with its stack.
export UBSAN_OPTIONS="print_stacktrace=1"

# The targets run side by side (each is one process on one core), then each is reported in turn.
ruleaza() {
  local nume=$1 corpus=$2
  local program="$constructie/Teste/Fuzz/fuzz-$nume" gasite="$constructie/gasite/$nume"
  local jurnal="$constructie/jurnal/$nume.txt" lucru="$constructie/corpus/$nume"
  # The target's temporary files go to a folder of its own, removed however the run ends: a finding stops the
  # process before it cleans up after itself.
  local temporar="$constructie/tmp/$nume" cod=0
  # New inputs go to the build's own corpus; the repository's seeds are only read.
  rm -rf "$gasite" "$temporar"
  mkdir -p "$gasite" "$lucru" "$temporar" "$(dirname "$jurnal")"
  TMPDIR="$temporar" "$program" -max_total_time="$secunde" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$gasite/" "$lucru" "$corpus" >"$jurnal" 2>&1 || cod=$?
  rm -rf "$temporar"
  return "$cod"
}

nume=()
procese=()
for corpus in Teste/Fuzz/corpus/*/; do
  nume+=("$(basename "$corpus")")
  ruleaza "${nume[-1]}" "$corpus" &
  procese+=($!)
done

esuate=()
for i in "${!nume[@]}"; do
  n=${nume[$i]}
  jurnal="$constructie/jurnal/$n.txt"
  if wait "${procese[$i]}"; then
    # The edges of the code the target reached: libFuzzer's last "cov:" count.
    muchii=$(grep -oE 'cov: [0-9]+' "$jurnal" | tail -n 1 | grep -oE '[0-9]+$' || true)
    echo "fuzz-$n: fara defecte ($(grep -m1 -oE 'stat::number_of_executed_units: *[0-9]+' "$jurnal" |
      grep -oE '[0-9]+$') intrari in ${secunde} s, ${muchii:-?} muchii atinse)"
  else
    esuate+=("$n")
    echo "fuzz-$n: DEFECT; raportul in $jurnal, intrarea in $constructie/gasite/$n/:" >&2
    ls -1 "$constructie/gasite/$n" >&2 || true
    tail -n 60 "$jurnal" >&2
  fi
done

if [ ${#esuate[@]} -gt 0 ]; then
  echo "fuzzing: defecte gasite de ${esuate[*]}" >&2
  exit 1
fi
