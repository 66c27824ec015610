#!/usr/bin/env bash
# Prints the code block of docs/operations.md that follows its comment line
# "<!-- restore_data_folder: NAME -->" (the lines between its "```sh" and
# "```"), so that the tests run the document's steps as they stand. Nothing
# printed, and status 1, when the document has no such block.
#
#   tests/install/doc-block.sh SOURCE_DIR NAME
set -euo pipefail
awk -v mark="<!-- restore_data_folder: $2 -->" '
  $0 == mark { found = 1; next }
  found == 1 && /^```sh$/ { found = 2; next }
  found == 2 && /^```$/ { done = 1; exit }
  found == 2 { print }
  END { exit done ? 0 : 1 }' "$1/docs/operations.md" || {
  echo "docs/operations.md has no block after \"<!-- restore_data_folder: $2 -->\"" >&2
  exit 1
}
