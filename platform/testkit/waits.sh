# Waits of the shell tests, sourced by them: bounded, polling, no fixed sleeps.
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
# wait_until SECONDS COMMAND...: true as soon as the command succeeds, false at the timeout.
# (A test of a value that changes goes through eval, so the value is read at each try.)
wait_until() {
  local end=$(( $(now_ms) + $1 * 1000 )); shift
  until "$@"; do
    [ "$(now_ms)" -lt "$end" ] || return 1
    sleep 0.05
  done
}
