#!/usr/bin/env bash
# Names each test of the last run that did not run, with its own reason (the
# lines of its output that begin "not run:") and the command that runs it
# alone, from the JUnit report CTest writes (ctest --output-junit FILE):
#
#   scripts/skipped-tests.sh REPORT [BUILD_DIR]
#
#   not run: restore_data_folder
#     it makes the office's users and folders: it needs root
#     to run it: sudo ctest --test-dir build -R '^restore_data_folder$' --output-on-failure
#
# A reason that asks for root gives the command with sudo. Prints nothing
# when every test ran, or when there is no report.
set -euo pipefail
report="${1:?usage: skipped-tests.sh REPORT [BUILD_DIR]}"
build="${2:-build}"
[ -f "$report" ] || exit 0
awk -v build="$build" '
  function attr(line, name) {
    if (!match(line, " " name "=\"[^\"]*\""))
      return ""
    return substr(line, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
  }
  function plain(text) {
    gsub(/&lt;/, "<", text); gsub(/&gt;/, ">", text); gsub(/&quot;/, "\"", text)
    gsub(/&apos;/, "\047", text); gsub(/&amp;/, "\\&", text)
    return text
  }
  function tell() {
    if (name == "" || !skipped)
      return
    printf "not run: %s\n", name
    if (reasons == "")
      printf "  (it gave no reason; %s)\n", why
    else
      printf "%s", reasons
    printf "  to run it: %sctest --test-dir %s -R \047^%s$\047 --output-on-failure\n", (root ? "sudo " : ""), build, name
  }
  /<testcase / { tell(); name = plain(attr($0, "name")); skipped = attr($0, "status") == "notrun"; reasons = ""; root = 0; why = "" }
  /<skipped / { why = plain(attr($0, "message")) }
  {
    line = $0
    sub(/^[ \t]*<system-out>/, "", line)
    sub(/<\/system-out>.*/, "", line)
    line = plain(line)
    if (skipped && index(line, "not run: ") == 1) {
      reason = substr(line, 10)
      reasons = reasons "  " reason "\n"
      if (reason ~ /(^|[^a-z])root([^a-z]|$)/)
        root = 1
    }
  }
  END { tell() }
' "$report"
