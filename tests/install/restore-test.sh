#!/usr/bin/env bash
# The backup and restore of an office's data folder as docs/operations.md
# gives them, run as written: the code blocks of "Setting up an office" (the
# data folder on one desktop), and of "Backup and restore" (the backup, the
# restore), each taken from the document itself (the block after its
# comment "restore_data_folder: ..."), on a folder whose program was killed
# with frames in its -wal. Then every record opens as it was backed up, for
# a second user of the office's group; a user outside the group opens none.
#
#   tests/install/restore-test.sh SOURCE_DIR BUILD_DIR
#
# It makes the office's users and folders as the document does, in a mount
# namespace of its own: a copy of /etc and empty /srv, /var/backups,
# /var/lib, /home and /usr/local/bin (where the build's vanta-demo-server
# stands for the installed one), so that nothing of the machine changes.
# "sudo" is the machine's, or where it has none, a stand-in that runs the
# command as root (or, with -u, as that user). Without root, a mount
# namespace or sqlite3 the test is not run (status 77).
set -euo pipefail

source_dir=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
skip() {
  echo "not run: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "it makes the office's users and folders: it needs root"
for tool in unshare setpriv sqlite3 runuser useradd groupadd usermod; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (sqlite3: package sqlite3)"
done
why=$(unshare --mount true 2>&1) || skip "no mount namespace of its own here (unshare --mount: $why)"
for program in vanta-demo-server demo_test_record_dump; do
  [ -x "$build/bin/$program" ] || { echo "no $build/bin/$program: build first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vanta-restore.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 0755 "$work"
for name in set-up backup restore; do
  "$(dirname "$0")/doc-block.sh" "$source_dir" "$name" >"$work/$name.sh"
done

export SOURCE_DIR=$source_dir BUILD=$build WORK=$work
unshare --mount --fork bash -euo pipefail -c '
  # The machine stays as it is: the office is made in copies and empty folders.
  cp -a /etc "$WORK/etc"
  mount --bind "$WORK/etc" /etc
  for folder in /srv /var/backups /var/lib /home /usr/local/bin; do
    mount -t tmpfs -o mode=0755 tmpfs "$folder"
  done
  ln -s "$BUILD/bin/vanta-demo-server" /usr/local/bin/vanta-demo-server
  if ! command -v sudo >/dev/null; then
    cat >/usr/local/bin/sudo <<"END"
#!/bin/sh
# Stands for sudo: the command as root, or with -u USER as that user.
if [ "$1" = -u ]; then
  user=$2
  shift 2
  exec runuser -u "$user" -- "$@"
fi
exec "$@"
END
    chmod 0755 /usr/local/bin/sudo
  fi
  export PATH=/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
  unset VANTA_KEY_DIR VANTA_SETTINGS_DIR XDG_CONFIG_DIRS XDG_CONFIG_HOME XDG_DATA_HOME
  failures=0
  fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
  }
  as() {
    user=$1
    shift
    runuser -u "$user" -- env HOME="/home/$user" "$@"
  }
  dump() {
    as "$1" "$BUILD/bin/demo_test_record_dump" /srv/vanta/data demo
  }
  for user in kaori haruto mika; do
    useradd --create-home --shell /bin/sh "$user"
  done

  echo "--- the set-up block of docs/operations.md"
  bash -euo pipefail "$WORK/set-up.sh"
  usermod -aG vanta-office haruto  # "each user of the office"

  # A program of the office saves a record and is killed while it has the
  # database open: its last save is in the -wal only. The program is an
  # SQLite connection of kaori (run without a process between, so that the
  # kill reaches it).
  # start_writer SQL SEEN: the connection runs SQL, until SEEN, asked on
  # another connection, answers 1.
  start_writer() {
    local fifo=$WORK/writer.fifo
    rm -f "$fifo"
    mkfifo "$fifo"
    env HOME=/home/kaori setpriv --reuid=kaori --regid=kaori --init-groups -- \
      sqlite3 /srv/vanta/data/demo.db <"$fifo" >"$WORK/writer.log" 2>&1 &
    writer=$!
    exec 8>"$fifo"
    echo "$1" >&8
    for _ in $(seq 1 100); do
      [ "$(as kaori sqlite3 /srv/vanta/data/demo.db "$2")" = 1 ] && return 0
      sleep 0.1
    done
    fail "the program'"'"'s save is not seen: $(cat "$WORK/writer.log")"
  }
  kill_writer() {
    kill -KILL "$writer"
    wait "$writer" 2>/dev/null || true
    exec 8>&-
    [ -s /srv/vanta/data/demo.db-wal ] || fail "the killed program left no frames in the -wal: $(cat "$WORK/writer.log")"
  }
  manage="\"Rv52_DataManage\""
  start_writer "UPDATE $manage SET \"Comment\" = '"'"'saved before the backup'"'"' WHERE \"KomonsakiCode\" = '"'"'1001'"'"';" \
    "SELECT COUNT(*) FROM $manage WHERE \"Comment\" = '"'"'saved before the backup'"'"';"
  # What the office has at the backup, as a user of the group opens it
  # (while the program still holds the database, so that its -wal stays).
  dump kaori >"$WORK/backed-up.txt" || fail "the records do not open before the backup"
  grep -q "^record [0-9]* 1001 saved before the backup$" "$WORK/backed-up.txt" ||
    fail "the save before the backup is not in the records: $(grep "^record" "$WORK/backed-up.txt")"
  kill_writer

  echo "--- the backup block"
  bash -euo pipefail "$WORK/backup.sh"
  [ -f /var/backups/vanta/demo.db ] && [ -f /var/backups/vanta/common.db ] || fail "the backup is not whole: $(ls /var/backups/vanta)"

  # After the backup, another save and another killed program: the -wal now
  # holds what the backup does not.
  start_writer "UPDATE $manage SET \"Comment\" = '"'"'saved after the backup'"'"'; DELETE FROM $manage WHERE \"KomonsakiCode\" = '"'"'1004'"'"';" \
    "SELECT COUNT(*) = 0 FROM $manage WHERE \"KomonsakiCode\" = '"'"'1004'"'"';"
  kill_writer

  echo "--- the restore block"
  bash -euo pipefail "$WORK/restore.sh" >"$WORK/restore.log" 2>&1 || fail "the restore block failed: $(cat "$WORK/restore.log")"
  cat "$WORK/restore.log"
  head -1 "$WORK/restore.log" | grep -qx ok || fail "the restored database is not whole"
  [ "$(stat -c "%U:%G %a" /srv/vanta/data/demo.db)" = "root:vanta-office 660" ] ||
    fail "the restored file is $(stat -c "%U:%G %a" /srv/vanta/data/demo.db), not root:vanta-office 660"
  ls /srv/vanta/damaged/*/demo.db /srv/vanta/damaged/*/demo.db-wal >/dev/null || fail "the damaged database is not kept whole"

  # Every record as it was backed up, for a second user of the group.
  if dump haruto >"$WORK/restored.txt"; then
    diff -u "$WORK/backed-up.txt" "$WORK/restored.txt" >"$WORK/diff.txt" ||
      fail "the restored records are not those of the backup: $(head -20 "$WORK/diff.txt")"
    echo "$(grep -c "^record" "$WORK/restored.txt") records open as backed up for haruto"
  else
    fail "haruto cannot open the restored records"
  fi
  # A user outside the group opens none.
  if dump mika >/dev/null 2>"$WORK/outsider.txt"; then
    fail "mika, outside the group, opened the records"
  fi
  [ "$failures" -eq 0 ]
'
echo "the documented backup and restore bring every record back for the office's users"
