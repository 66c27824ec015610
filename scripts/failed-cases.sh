#!/usr/bin/env bash
# Names each failed GoogleTest case of the last test run, from the reports
# the test programs write (build/test-reports/<test>.xml, one per CTest
# test), with the order's seed of its run:
#
#   scripts/failed-cases.sh [REPORT_FOLDER]
#
#   rv52_tests_shard3 (seed 4711): Registry.TheRowRule at DataModel/…/RowsTest.cpp:312
#
# A test whose program ended before it wrote its report (a crash, the time
# limit) is named by CTest alone. Prints nothing when no case failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
folder="${1:-$root/build/test-reports}"
[ -d "$folder" ] || exit 0
for report in "$folder"/*.xml; do
  [ -e "$report" ] || continue
  awk -v test="$(basename "$report" .xml)" -v root="$root/" '
    function attr(line, name) {
      if (!match(line, " " name "=\"[^\"]*\""))
        return ""
      return substr(line, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
    }
    # The text of a message (CDATA) may hold anything, lines that look like
    # report elements too: it is passed over.
    incdata { if (index($0, "]]>")) incdata = 0; next }
    /<testsuites / { seed = attr($0, "random_seed") }
    /<testcase / { kase = attr($0, "classname") "." attr($0, "name"); where = attr($0, "file") ":" attr($0, "line"); if (index(where, root) == 1) where = substr(where, length(root) + 1); said = 0 }
    /<failure / && !said { printf "%s (seed %s): %s at %s\n", test, seed, kase, where; said = 1 }
    { c = index($0, "<![CDATA["); if (c && !index(substr($0, c), "]]>")) incdata = 1 }
  ' "$report"
done
