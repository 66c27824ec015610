#!/usr/bin/env bash
# Prints the code block of a document that follows its comment line
# "<!-- TEST: NAME -->", TEST the name of a test that runs the block (the
# lines between its "```sh" and "```"), so that the tests run the
# document's steps as they stand. DOCUMENT is a path in SOURCE_DIR,
# docs/operations.md unless given. Nothing printed, and status 1, when the
# document has no such block.
#
#   tests/install/doc-block.sh SOURCE_DIR NAME [DOCUMENT]
set -euo pipefail
document=${3:-docs/operations.md}
awk -v tail=": $2 -->" '
  /^<!-- [a-z_]+: / && substr($0, length($0) - length(tail) + 1) == tail { found = 1; next }
  found == 1 && /^```sh$/ { found = 2; next }
  found == 2 && /^```$/ { done = 1; exit }
  found == 2 { print }
  END { exit done ? 0 : 1 }' "$1/$document" || {
  echo "$document has no block after \"<!-- ...: $2 -->\"" >&2
  exit 1
}
