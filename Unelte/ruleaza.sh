#!/usr/bin/env bash
# The main job: builds the add-on and the host program, then runs the add-on in the stand-in host with
# the sample house, talking to the fake service.
set -euo pipefail
cd "$(dirname "$0")/.."

bash Unelte/instaleaza-pachete.sh
cmake --preset debug
cmake --build --preset debug --parallel "$(nproc)"

apx=build/debug/Src/KERVO.apx
echo "add-on construit: $apx"
echo "gazda (kervo-gazda) si serviciul fals (kervo-serviciu-fals) nu sunt inca in proiect;"
echo "cand vor fi, aici ruleaza: kervo-gazda --addon $apx --proiect Gazda/Proiecte/casa.pln"
