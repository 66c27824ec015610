# Sourced by the install and package tests. The programs of a checkers build
# (the preset "checkers") report leaks and faults; run in a clean environment
# (env -i, a fresh root), they would lose the options that the checkers' runs
# give them, report the font library's kept caches as leaks and write their
# reports into a folder out of their reach.
#
# checker_env HOST_DIR RUN_DIR sets the array checker_env to the options for
# such runs: the suppressions file of LSAN_OPTIONS copied into HOST_DIR, which
# the runs see as RUN_DIR, and the reports on the error stream, where the test
# shows them (log_path dropped). Outside a checkers run it stays empty.
checker_env() {
  local host_dir=$1 run_dir=$2 option supp="" asan="" lsan="" ubsan=""
  checker_env=()
  [ -n "${ASAN_OPTIONS:-}${LSAN_OPTIONS:-}${UBSAN_OPTIONS:-}" ] || return 0
  local IFS=:
  for option in ${ASAN_OPTIONS:-}; do
    case "$option" in log_path=* | "") ;; *) asan+="${asan:+:}$option" ;; esac
  done
  for option in ${UBSAN_OPTIONS:-}; do
    case "$option" in log_path=* | "") ;; *) ubsan+="${ubsan:+:}$option" ;; esac
  done
  for option in ${LSAN_OPTIONS:-}; do
    case "$option" in
      suppressions=*) supp=${option#suppressions=} ;;
      "") ;;
      *) lsan+="${lsan:+:}$option" ;;
    esac
  done
  if [ -n "$supp" ] && [ -f "$supp" ]; then
    cp "$supp" "$host_dir/leaks.supp"
    lsan="suppressions=$run_dir/leaks.supp${lsan:+:}$lsan"
  fi
  checker_env=("ASAN_OPTIONS=$asan" "LSAN_OPTIONS=$lsan" "UBSAN_OPTIONS=$ubsan")
}
