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
# listens PID: the process listens on a single-instance socket of the suite (abstract, "@kq-...").
listens() {
  local inodes
  inodes=$(find "/proc/$1/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n')
  [ -n "$inodes" ] && awk -v held="$inodes" '
    BEGIN { n = split(held, list, "\n"); for (i = 1; i <= n; i++) ours[list[i]] }
    $4 == "00010000" && ($7 in ours) && $8 ~ /^@kq-/ { found = 1 }
    END { exit !found }' /proc/net/unix
}
