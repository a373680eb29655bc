# Waits of the shell tests, sourced by them: bounded, polling, no fixed sleeps.
# Wall-clock milliseconds, without starting a process (either decimal sign).
now_ms() { local us=${EPOCHREALTIME/[.,]/}; echo $((us / 1000)); }
# running PID: the process has not ended; a zombie its parent has not collected yet has.
running() {
  local state
  { read -r _ _ state _ <"/proc/$1/stat"; } 2>/dev/null && [ "$state" != Z ]
}
# wait_until SECONDS COMMAND...: true as soon as the command succeeds, false at the timeout.
# (A test of a value that changes goes through eval, so the value is read at each try.)
wait_until() {
  local end=$(( $(now_ms) + $1 * 1000 )); shift
  until "$@"; do
    [ "$(now_ms)" -lt "$end" ] || return 1
    sleep 0.05
  done
}
