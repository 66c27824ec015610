#!/usr/bin/env bash
# Times a clean build and every test of one or more commits, the way CI runs
# them (configure, build, ctest), and prints the ten dearest build steps of
# each.
#
#   scripts/build-time.sh [-j JOBS] [--cores LIST] [--keep] [REV ...]
#
# -j JOBS       parallel jobs of the build and of ctest (default: nproc)
# --cores LIST  pin every step to these cores (taskset -c LIST), e.g. 0,1 to
#               see what a two-core machine takes
# --keep        keep the clones (default: removed after the run)
# REV           commits to time, one after the other (default: HEAD); each is
#               cloned afresh into a temporary folder, so nothing of an earlier
#               build is reused. ccache is switched off.
#
# The figures go to standard output and, with the dearest steps, to
# build-time-<rev>.txt in the current folder.
set -euo pipefail

jobs="$(nproc)"
cores=""
keep=0
revs=()
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="$2"; shift 2 ;;
    -j*) jobs="${1#-j}"; shift ;;
    --cores) cores="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    -h|--help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) revs+=("$1"); shift ;;
  esac
done
[ ${#revs[@]} -gt 0 ] || revs=(HEAD)

src="$(cd "$(dirname "$0")/.." && pwd)"
pin=()
[ -z "$cores" ] || pin=(taskset -c "$cores")

# No compiler cache: a clean build compiles everything.
unset CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER
export CCACHE_DISABLE=1

# Seconds (with tenths) of wall time, user CPU and system CPU of a command.
timed() {
  local out="$1"; shift
  /usr/bin/time -f "%e %U %S" -o "$out" "$@"
}

dearest_steps() {
  # .ninja_log: start ms, end ms, mtime, output, hash; the last entry of an
  # output wins.
  awk -F'\t' 'NR > 1 { t[$4] = ($2 - $1) / 1000 } END { for (o in t) printf "%8.1f s  %s\n", t[o], o }' \
    "$1/.ninja_log" | sort -rn | sed -n 1,10p  # not head: sort would die of SIGPIPE
}

steps_by_kind() {
  # The seconds of the build's steps by what they build.
  # A step of several outputs is counted once, under its first output.
  awk -F'\t' 'NR > 1 { t[$4] = ($2 - $1) / 1000; step[$4] = $1 " " $2 " " $5 }
    END {
      for (o in t) {
        if (seen[step[o]]++) continue
        if (o ~ /Rv52DataModel\.dir\/forms\/kit\//) k = "the forms kit";
        else if (o ~ /Rv52DataModel\.dir\/forms\//) k = "form family sources";
        else if (o ~ /Rv52DataModel\.dir\//) k = "other data-model sources";
        else if (o ~ /rv52_tests\.dir\//) k = "rv52_tests";
        else if (o ~ /_tests?\.dir\/|\/wx_[A-Za-z0-9]*\.dir\//) k = "other test programs";
        else if (o ~ /\.o$/ || o ~ /\.gch$/) k = "other sources";
        else k = "links and generated files";
        s[k] += t[o]; c[k]++
      }
      for (k in s) printf "%8.0f s  %5d steps  %5.1f s each  %s\n", s[k], c[k], s[k] / c[k], k
    }' "$1/.ninja_log" | sort -rn
}

for rev in "${revs[@]}"; do
  sha="$(git -C "$src" rev-parse --short "$rev")"
  work="$(mktemp -d "${TMPDIR:-/tmp}/vanta-build-time.XXXXXX")"
  git clone -q "$src" "$work/tree"
  git -C "$work/tree" checkout -q "$sha"
  report="build-time-$sha.txt"
  (
    cd "$work/tree"
    timed "$work/configure" "${pin[@]}" cmake --preset default >/dev/null
    timed "$work/build" "${pin[@]}" cmake --build --preset default -j "$jobs" >"$work/build.log"
    steps="$(grep -c '^\[' "$work/build.log" || true)"
    # A failing test is reported with the figures, which still stand.
    timed "$work/tests" "${pin[@]}" ctest --preset default -j "$jobs" >"$work/ctest.log" || {
      sed -n '/tests FAILED:/,$p' "$work/ctest.log" >&2; }
    passed="$(grep -Eo '[0-9]+ tests passed|[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$work/ctest.log" | tail -1)"
    # The GoogleTest cases run, from the programs' reports (a tree without
    # them ran each case as a CTest test of its own, and twice).
    cases="$(awk -F'"' '/<testsuites /{for (i = 1; i < NF; i++) if ($i ~ /(^| )tests=$/) s += $(i + 1)} END {print s + 0}' \
      build/test-reports/*.xml 2>/dev/null || true)"
    [ "${cases:-0}" -gt 0 ] && passed="$passed; $cases GoogleTest cases in build/test-reports"
    read -r cw cu cs < <(tail -1 "$work/configure")
    read -r bw bu bs < <(tail -1 "$work/build")
    read -r tw tu ts < <(tail -1 "$work/tests")  # after "Command exited ..." when a test failed
    {
      echo "commit $sha, $jobs jobs${cores:+, cores $cores}, $(nproc) cores on the machine, $(date -u +%F)"
      printf 'configure %8.0f s\n' "$cw"
      printf 'build     %8.0f s   (CPU %.0f s user + %.0f s system, %s steps)\n' "$bw" "$bu" "$bs" "$steps"
      printf 'tests     %8.0f s   (%s)\n' "$tw" "$passed"
      awk -v a="$cw" -v b="$bw" -v c="$tw" 'BEGIN { printf "total     %8.1f min\n", (a + b + c) / 60 }'
      echo "the ten dearest build steps:"
      dearest_steps build
      echo "the build's steps by kind:"
      steps_by_kind build
    } | tee "$OLDPWD/$report"
  )
  [ "$keep" -eq 1 ] && echo "kept: $work/tree" || rm -rf "$work"
done
