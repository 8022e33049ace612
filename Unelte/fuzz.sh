#!/usr/bin/env bash
# Builds the libFuzzer targets of Teste/Fuzz with clang (preset `fuzz`, folder build/fuzz, apart from the GCC
# builds) and runs each for KERVO_FUZZ_SECUNDE seconds (20 by default), starting from its seed corpus in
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
cmake --build --preset fuzz --parallel "$(nproc)"

# Undefined behaviour stops the program (it is built not to recover), with its stack.
export UBSAN_OPTIONS="print_stacktrace=1"

esuate=()
for corpus in Teste/Fuzz/corpus/*/; do
  nume=$(basename "$corpus")
  program="$constructie/Teste/Fuzz/fuzz-$nume"
  gasite="$constructie/gasite/$nume"
  jurnal="$constructie/jurnal/$nume.txt"
  # New inputs go to the build's own corpus; the repository's seeds are only read.
  lucru="$constructie/corpus/$nume"
  rm -rf "$gasite"
  mkdir -p "$gasite" "$lucru" "$(dirname "$jurnal")"

  if "$program" -max_total_time="$secunde" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$gasite/" "$lucru" "$corpus" >"$jurnal" 2>&1; then
    echo "fuzz-$nume: fara defecte ($(grep -m1 -oE 'stat::number_of_executed_units: *[0-9]+' "$jurnal" |
      grep -oE '[0-9]+$') intrari in ${secunde} s)"
  else
    esuate+=("$nume")
    echo "fuzz-$nume: DEFECT; raportul in $jurnal, intrarea in $gasite/:" >&2
    ls -1 "$gasite" >&2 || true
    tail -n 60 "$jurnal" >&2
  fi
done

if [ ${#esuate[@]} -gt 0 ]; then
  echo "fuzzing: defecte gasite de ${esuate[*]}" >&2
  exit 1
fi
