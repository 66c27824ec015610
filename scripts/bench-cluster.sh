#!/usr/bin/env bash
# Runs a benchmark of bench/ on SQLite and on a throwaway PostgreSQL cluster
# of this machine: initdb into a temporary folder, the server listening only
# on a Unix socket in that folder, with the server's default durability
# (fsync and synchronous commit on). The cluster is stopped and removed when
# the script ends. As root the server runs as the system user vanta-pgtest
# (made when missing). The benchmark finds the cluster as
# VANTA_BENCH_PG_SERVER=pg:vanta_bench (a service of the folder's service
# file) and the server's log as VANTA_BENCH_PG_LOG, in which it may count the
# statements of its own sessions.
#
#   scripts/bench-cluster.sh bench_database --benchmark_repetitions=5
#   scripts/bench-cluster.sh bench_record --rows=16 --benchmark_filter=Postgres
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:?usage: scripts/bench-cluster.sh <benchmark program> [arguments ...]}
shift
source scripts/packages.sh
vanta_install_packages tests
vanta_test_user
vanta_build

bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
folder=$(mktemp -d /tmp/vanta-pg-bench-XXXXXX)
as=()
if [ "$(id -u)" -eq 0 ]; then
  chown vanta-pgtest "$folder"
  as=(runuser -u vanta-pgtest --)
fi
stop() {
  if [ -f "$folder/data/postmaster.pid" ]; then
    "${as[@]}" "$bin/pg_ctl" stop -D "$folder/data" -m fast -s || true
  fi
  rm -rf "$folder"
}
trap stop EXIT
login=$(id -un)
"${as[@]}" "$bin/initdb" -D "$folder/data" -U "$login" --auth-local=peer --auth-host=reject -E UTF8 --locale=C \
  --no-instructions >"$folder/initdb.log"
printf "listen_addresses = ''\nunix_socket_directories = '%s'\n" "$folder" >>"$folder/data/postgresql.conf"
"${as[@]}" "$bin/pg_ctl" start -D "$folder/data" -l "$folder/server.log" -w -s
printf '[vanta_bench]\nhost=%s\nport=5432\n' "$folder" >"$folder/pg_service.conf"
PGSERVICEFILE="$folder/pg_service.conf" VANTA_BENCH_PG_SERVER=pg:vanta_bench VANTA_BENCH_PG_LOG="$folder/server.log" \
  "./build/bin/$program" "$@"
