#!/usr/bin/env bash
# Runs bench_database on SQLite and on a throwaway PostgreSQL cluster of this
# machine: initdb into build/pg-bench, the server listening only on a Unix
# socket in that folder, with the server's default durability (fsync and
# synchronous commit on). The cluster is stopped and removed when the script
# ends. As root the server runs as the system user vanta-pgtest (made when
# missing). Arguments go to the benchmark (--benchmark_repetitions=5, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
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
PGSERVICEFILE="$folder/pg_service.conf" VANTA_BENCH_PG_SERVER=pg:vanta_bench ./build/bin/bench_database "$@"
