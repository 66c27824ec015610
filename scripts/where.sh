#!/usr/bin/env bash
# Finds items of the data model in the index the build writes
# (build/generated/item-index.tsv): by item ID (4007), by class or item name
# (CRvKUAI_020_21190 or RvKUAI_020_21190), or by a word of the caption or the
# name (reserve). Prints each item found: its ID, name and caption, then its
# type and rows, family, base, reads, where it is made and where it is
# catalogued.
#
#   scripts/where.sh <ID | class name | word> [index file]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || [ $# -gt 2 ] || [ -z "$1" ]; then
  echo "usage: scripts/where.sh <item ID | class name | word> [index file]" >&2
  exit 2
fi
index=${2:-build/generated/item-index.tsv}
if [ ! -f "$index" ]; then
  echo "$index: no item index; build first (bash scripts/test.sh, or cmake --build --preset default --target rv52_catalogue)" >&2
  exit 2
fi
awk -F'\t' -v term="$1" '
  BEGIN {
    if (term ~ /^[0-9]+$/) how = "id"
    else if (term ~ /^CRv/ || term ~ /^Rv/ || term ~ /^RV/) how = "name"
    else how = "word"
    name = term; sub(/^C/, "", name)
    word = tolower(term)
  }
  NR == 1 { next }
  (how == "id" && $1 == term) || (how == "name" && ($2 == name || $2 == term)) ||
  (how == "word" && (index(tolower($3), word) || index(tolower($2), word))) {
    rows = $5 == "1" ? "single" : "repeating"
    least = $5 ~ /^n[0-9]+$/ ? ", " substr($5, 2) " rows at least" : ""
    printf "%s %s  # %s\n", $1, $2, ($3 == "" ? "(no caption)" : $3)
    printf "    %s %s%s, family %s, %s\n", rows, $4, least, $6, $8
    if ($9 != "") printf "    reads %s\n", $9
    printf "    made at %s, catalogued at %s\n", $7, $10
    found++
  }
  END { if (!found) { print "no item matches " term > "/dev/stderr"; exit 1 } }
' "$index"
