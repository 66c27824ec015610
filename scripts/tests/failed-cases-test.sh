#!/usr/bin/env bash
# scripts/failed-cases.sh on reports shaped as GoogleTest writes them: each
# failed case named once with its test, seed, file and line, whatever its
# messages hold; passed and skipped cases, and reports without a failure,
# give nothing; no report folder gives nothing and no error.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
script="$here/../failed-cases.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Two failures of one case, a parameterised case, a skipped one, and a
# message whose text looks like report elements.
cat > "$work/rv52_tests_shard3.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="5" failures="3" disabled="0" errors="0" time="0.5" timestamp="2026-12-18T08:00:00" random_seed="4711" name="AllTests">
  <testsuite name="Registry" tests="3" failures="1" disabled="0" skipped="1" errors="0" time="0.1" timestamp="2026-12-18T08:00:00">
    <testcase name="ReadsRows" file="$root/fields/tests/RowsTest.cpp" line="312" status="run" result="completed" time="0" timestamp="2026-12-18T08:00:00" classname="Registry" />
    <testcase name="TwoChecks" file="$root/fields/tests/RowsTest.cpp" line="340" status="run" result="completed" time="0" timestamp="2026-12-18T08:00:00" classname="Registry">
      <failure message="RowsTest.cpp:341&#x0A;Expected equality" type=""><![CDATA[RowsTest.cpp:341
Expected equality of these values:
    <testcase name="NotACase" file="x.cpp" line="1" classname="Inside">
      <failure message="not a failure" type=""><![CDATA[
  1]]></failure>
      <failure message="RowsTest.cpp:342&#x0A;Expected equality" type=""><![CDATA[RowsTest.cpp:342
  2]]></failure>
    </testcase>
    <testcase name="NeedsRoot" file="$root/fields/tests/RowsTest.cpp" line="400" status="run" result="skipped" time="0" timestamp="2026-12-18T08:00:00" classname="Registry">
      <skipped message="needs root"><![CDATA[needs root
      <failure message="inside a skip" type="">]]></skipped>
    </testcase>
  </testsuite>
  <testsuite name="Engines/RoundTrip" tests="2" failures="2" disabled="0" skipped="0" errors="0" time="0.4" timestamp="2026-12-18T08:00:00">
    <testcase name="KeepsEveryInput/Sqlite" value_param="4-byte object &lt;00-00 00-00&gt;" file="/elsewhere/RoundTripTest.cpp" line="20" status="run" result="completed" time="0.2" timestamp="2026-12-18T08:00:00" classname="Engines/RoundTrip">
      <failure message="one line" type=""><![CDATA[one line]]></failure>
    </testcase>
    <testcase name="Crashes" file="$root/storage/tests/LockTest.cpp" line="9" status="run" result="completed" time="0.2" timestamp="2026-12-18T08:00:00" classname="Engines/RoundTrip">
      <failure message="C++ exception" type=""><![CDATA[C++ exception]]></failure>
    </testcase>
  </testsuite>
</testsuites>
XML
cat > "$work/fields_tests_whole.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<testsuites tests="1" failures="0" disabled="0" errors="0" time="0" timestamp="2026-12-18T08:00:00" random_seed="12" name="AllTests">
  <testsuite name="Registry" tests="1" failures="0" disabled="0" skipped="0" errors="0" time="0" timestamp="2026-12-18T08:00:00">
    <testcase name="Passes" file="$root/fields/tests/RowsTest.cpp" line="1" status="run" result="completed" time="0" timestamp="2026-12-18T08:00:00" classname="Registry" />
  </testsuite>
</testsuites>
XML

out="$(bash "$script" "$work")"
expected='rv52_tests_shard3 (seed 4711): Registry.TwoChecks at fields/tests/RowsTest.cpp:340
rv52_tests_shard3 (seed 4711): Engines/RoundTrip.KeepsEveryInput/Sqlite at /elsewhere/RoundTripTest.cpp:20
rv52_tests_shard3 (seed 4711): Engines/RoundTrip.Crashes at storage/tests/LockTest.cpp:9'
if [ "$out" != "$expected" ]; then
  echo "failed cases: got"; echo "$out"; echo "expected"; echo "$expected"; exit 1
fi

out="$(bash "$script" "$work/none")" || { echo "no report folder: status $?"; exit 1; }
[ -z "$out" ] || { echo "no report folder: got $out"; exit 1; }
echo "failed-cases: as expected"
