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
  local host_dir=$1 run_dir=$2
  checker_env=()
  [ -n "${ASAN_OPTIONS:-}${LSAN_OPTIONS:-}${UBSAN_OPTIONS:-}" ] || return 0
  local supp
  supp=$(checker_option "${LSAN_OPTIONS:-}" suppressions)
  local lsan
  lsan=$(checker_options_without "${LSAN_OPTIONS:-}" suppressions)
  if [ -n "$supp" ] && [ -f "$supp" ]; then
    cp "$supp" "$host_dir/leaks.supp"
    lsan="suppressions=$run_dir/leaks.supp${lsan:+:}$lsan"
  fi
  checker_env=("ASAN_OPTIONS=$(checker_options_without "${ASAN_OPTIONS:-}" log_path)"
    "LSAN_OPTIONS=$lsan"
    "UBSAN_OPTIONS=$(checker_options_without "${UBSAN_OPTIONS:-}" log_path)")
}

# checker_options_without OPTIONS NAME: the colon-separated OPTIONS without
# NAME=... and empty entries.
checker_options_without() {
  local IFS=: option kept=""
  for option in $1; do
    case "$option" in "$2"=* | "") ;; *) kept+="${kept:+:}$option" ;; esac
  done
  echo "$kept"
}

# checker_option OPTIONS NAME: the last value of NAME in OPTIONS.
checker_option() {
  local IFS=: option value=""
  for option in $1; do
    case "$option" in "$2"=*) value=${option#"$2"=} ;; esac
  done
  echo "$value"
}
