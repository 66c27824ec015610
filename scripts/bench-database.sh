#!/usr/bin/env bash
# Runs bench_database on SQLite and on a throwaway PostgreSQL cluster of this
# machine (scripts/bench-cluster.sh). Arguments go to the benchmark
# (--benchmark_repetitions=5, ...).
set -euo pipefail
exec "$(dirname "$0")/bench-cluster.sh" bench_database "$@"
