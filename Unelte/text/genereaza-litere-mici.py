#!/usr/bin/env python3
"""Writes Src/text/LitereMiciTabel.inc: the lower case of every letter of the Basic Multilingual Plane that
has a one-unit lower case, as runs (first, last, step, delta). Run again only to follow a newer Unicode."""
import pathlib

perechi = []
for cod in range(0x10000):
    if 0xD800 <= cod <= 0xDFFF:
        continue
    mica = chr(cod).lower()
    if cod == 0x130:  # the dotted capital I: one unit, as the systems' own simple mapping gives
        mica = "i"
    if len(mica) == 1 and ord(mica) != cod and ord(mica) < 0x10000:
        perechi.append((cod, ord(mica) - cod))

runde = []
i = 0
while i < len(perechi):
    cod, delta = perechi[i]
    j, pas = i + 1, None
    while j < len(perechi):
        urmator, delta_urmator = perechi[j]
        salt = urmator - perechi[j - 1][0]
        if delta_urmator != delta or (pas is None and salt not in (1, 2)) or (pas is not None and salt != pas):
            break
        pas = pas or salt
        j += 1
    runde.append((cod, perechi[j - 1][0], pas or 1, delta))
    i = j

linii = [f"    {{0x{a:04X}, 0x{b:04X}, {p}, {d}}}," for a, b, p, d in runde]
tinta = pathlib.Path(__file__).resolve().parents[2] / "Src" / "text" / "LitereMiciTabel.inc"
tinta.write_text("// Made by Unelte/text/genereaza-litere-mici.py; do not edit by hand.\n" + "\n".join(linii) + "\n")
