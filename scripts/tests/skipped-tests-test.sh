#!/usr/bin/env bash
# scripts/skipped-tests.sh on a report shaped as CTest writes it: each test
# that did not run is named once, with its own "not run:" lines (entities
# read back) and the command that runs it alone, with sudo only where its
# reason asks for root; tests that ran, passed or failed, give nothing, even
# when their output holds "not run:"; no report gives nothing and no error.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
script="$here/../skipped-tests.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat > "$work/run.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="(empty)"
	tests="5"
	skipped="3"
	>
	<testcase name="restore_data_folder" classname="restore_data_folder" time="0.01" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>checking the tools
not run: it makes the office&apos;s users and folders: it needs root
</system-out>
	</testcase>
	<testcase name="debian_package_fresh_root" classname="debian_package_fresh_root" time="0.01" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out>not run: debootstrap is not installed &amp; &lt;nothing&gt; made</system-out>
	</testcase>
	<testcase name="passes" classname="passes" time="0.01" status="run">
		<system-out>not run: a case of its own that it skipped
</system-out>
	</testcase>
	<testcase name="fails" classname="fails" time="0.01" status="fail">
		<failure message="Failed"/>
		<system-out>not run: nothing
</system-out>
	</testcase>
	<testcase name="quiet" classname="quiet" time="0.01" status="notrun">
		<skipped message="SKIP_RETURN_CODE=77"/>
		<system-out></system-out>
	</testcase>
</testsuite>
XML

out="$(bash "$script" "$work/run.xml" build)"
expected="not run: restore_data_folder
  it makes the office's users and folders: it needs root
  to run it: sudo ctest --test-dir build -R '^restore_data_folder\$' --output-on-failure
not run: debian_package_fresh_root
  debootstrap is not installed & <nothing> made
  to run it: ctest --test-dir build -R '^debian_package_fresh_root\$' --output-on-failure
not run: quiet
  (it gave no reason; SKIP_RETURN_CODE=77)
  to run it: ctest --test-dir build -R '^quiet\$' --output-on-failure"
if [ "$out" != "$expected" ]; then
  echo "skipped tests: got"; echo "$out"; echo "expected"; echo "$expected"; exit 1
fi

out="$(bash "$script" "$work/none.xml")" || { echo "no report: status $?"; exit 1; }
[ -z "$out" ] || { echo "no report: got $out"; exit 1; }
echo "skipped-tests: as expected"
