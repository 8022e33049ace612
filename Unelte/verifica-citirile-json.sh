#!/usr/bin/env bash
# Lists the reads of a RapidJSON value made outside Src/json, and fails when there is one: what the service and
# files send is read through the one operation and parameter reader (Src/json), which counts lists before their
# items, names the member in its refusal and reads names as names. A read that must stay elsewhere carries its
# reason on its line, "// json: <why>", or, for a whole function (a file format's own writer and reader), on a
# line of its own before it, "// json-functie: <why>", which covers the function up to its closing brace in the
# first column. Only code counts: comments and the insides of strings are left out before the search.
# A read is a member lookup (FindMember, HasMember, MemberBegin/End, MemberCount), a type test or a value taken
# (IsObject(), GetString(), ..., the templates Is<T>() and Get<T>(), GetType()), Size() or Empty(), a walk
# (Begin(), End()), or operator[] with a key (written, or a string's c_str()) or an array index.
# Usage: verifica-citirile-json.sh [the tree's root, by default this repository]
set -euo pipefail
radacina=$(realpath "${1:-$(dirname "$0")/..}")
cd "$radacina"
[ -d Src ] || { echo "verifica-citirile-json.sh: lipseste Src in $radacina" >&2; exit 2; }

gasite=$(find Src -path Src/json -prune -o -type f \( -name '*.cpp' -o -name '*.hpp' \) -print0 | sort -z |
  xargs -0 -r awk '
  FNR == 1 { in_comentariu = 0; in_brut = 0; acoperit = 0 }
  {
    linie = $0
    if (acoperit && linie ~ /^}/) { acoperit = 0; next }
    if (linie ~ /\/\/ json-functie: [^ ]/) { acoperit = 1; next }
    marcat = (linie ~ /\/\/ json: [^ ]/)
    # The code of the line: comments dropped, the insides of strings and characters emptied.
    cod = ""; n = length(linie); i = 1
    while (i <= n) {
      c = substr(linie, i, 1); d = substr(linie, i, 2)
      if (in_comentariu) { if (d == "*/") { in_comentariu = 0; i += 2 } else i++; continue }
      if (in_brut) { if (d == ")\"") { in_brut = 0; cod = cod "\""; i += 2 } else i++; continue }
      if (d == "//") break
      if (d == "/*") { in_comentariu = 1; i += 2; continue }
      if (substr(linie, i, 3) == "R\"(") { in_brut = 1; cod = cod "\""; i += 3; continue }
      if (c == "\"" || c == "\x27") {
        j = i + 1
        while (j <= n && substr(linie, j, 1) != c) { if (substr(linie, j, 1) == "\\") j++; j++ }
        cod = cod c c; i = j + 1; continue
      }
      cod = cod c; i++
    }
    if (acoperit || marcat) next
    if (cod ~ /(FindMember|HasMember|MemberBegin|MemberEnd|MemberCount|ObjectEmpty)[ \t]*\(/ ||
        cod ~ /[.>](Is(Object|Array|String|Number|Int|Uint|Int64|Uint64|Double|Float|Bool|True|False|LosslessDouble)|Get(Object|Array|String|StringLength|Int|Uint|Int64|Uint64|Double|Float|Bool))[ \t]*\(/ ||
        cod ~ /[.>](Is|Get)[ \t]*</ || cod ~ /[.>]GetType[ \t]*\(/ || cod ~ /[.>](Begin|End)[ \t]*\([ \t]*\)/ ||
        cod ~ /[.>](Size|Empty)\(\)/ || cod ~ /\[[ \t]*""[ \t]*\]/ || cod ~ /\[[ \t]*static_cast<rapidjson::SizeType>/ ||
        cod ~ /\[[^]]*\.c_str[ \t]*\([ \t]*\)[^]]*\]/)
      print FILENAME ":" FNR ": " $0
  }')
if [ -n "$gasite" ]; then
  printf '%s\n' "$gasite"
  echo "$(printf '%s\n' "$gasite" | wc -l) citiri JSON in afara Src/json fara motiv pe linie: citeste prin comenzi::CitireOperatie sau comenzi::Parametri" >&2
  exit 1
fi
echo "nicio citire JSON in afara Src/json fara motiv"
