#!/usr/bin/env bash
# Runs a benchmark of bench/ on SQLite and on a throwaway PostgreSQL cluster
# of this machine: initdb into a temporary folder, the server listening only
# on a Unix socket in that folder, with the server's default durability
# (fsync and synchronous commit on). The cluster is stopped and removed when
# the script ends. As root the server runs as the system user vanta-pgtest
# (made when missing). The benchmark finds the cluster as
# VANTA_BENCH_PG_SERVER=pg:vanta_bench (a service of the folder's service
# file) and the server's log as VANTA_BENCH_PG_LOG, in which it may count the
# statements of its own sessions, and the server's process ID in the first
# line of VANTA_BENCH_PG_PIDFILE.
#
# With VANTA_BENCH_PG_TLS=1 the server listens on 127.0.0.1 instead, over TLS
# only (a certificate of this run's own for the name localhost, which the
# benchmark checks: sslmode=verify-full), and the benchmark signs in as the
# role vanta_bench with a password of this run's own (scram-sha-256, from a
# password file of the folder), as an office's desktops do; every connection
# is logged (log_connections).
#
#   scripts/bench-cluster.sh bench_database --benchmark_repetitions=5
#   scripts/bench-cluster.sh bench_record --rows=16 --benchmark_filter=Postgres
#   VANTA_BENCH_PG_TLS=1 scripts/bench-cluster.sh bench_record --office=4,8,16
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
service="host=$folder\nport=5432\n"
if [ "${VANTA_BENCH_PG_TLS:-0}" = 1 ]; then
  port=$((20000 + RANDOM % 20000))
  "${as[@]}" openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost \
    -keyout "$folder/data/server.key" -out "$folder/data/server.crt" 2>"$folder/openssl.log"
  "${as[@]}" chmod 0600 "$folder/data/server.key"
  cp "$folder/data/server.crt" "$folder/root.crt"
  printf "listen_addresses = '127.0.0.1'\nport = %d\nssl = on\nlog_connections = on\n" "$port" \
    >>"$folder/data/postgresql.conf"
  printf 'local all all peer\nhostssl all vanta_bench 127.0.0.1/32 scram-sha-256\n' >"$folder/data/pg_hba.conf"
  service="host=localhost\nhostaddr=127.0.0.1\nport=$port\nuser=vanta_bench\nsslmode=verify-full\nsslrootcert=$folder/root.crt\n"
fi
"${as[@]}" "$bin/pg_ctl" start -D "$folder/data" -l "$folder/server.log" -w -s
if [ "${VANTA_BENCH_PG_TLS:-0}" = 1 ]; then
  password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
  # The password goes by standard input, not on a command line others can see.
  echo "CREATE ROLE vanta_bench LOGIN CREATEDB PASSWORD '$password'" |
    "$bin/psql" -q -h "$folder" -p "$port" -d postgres -v ON_ERROR_STOP=1
  (umask 077 && printf 'localhost:%d:*:vanta_bench:%s\n' "$port" "$password" >"$folder/pgpass")
  export PGPASSFILE="$folder/pgpass"
fi
printf "[vanta_bench]\n$service" >"$folder/pg_service.conf"
PGSERVICEFILE="$folder/pg_service.conf" VANTA_BENCH_PG_SERVER=pg:vanta_bench VANTA_BENCH_PG_LOG="$folder/server.log" \
  VANTA_BENCH_PG_PIDFILE="$folder/data/postmaster.pid" "./build/bin/$program" "$@"
