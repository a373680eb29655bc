#!/usr/bin/env bash
# Runs a command with a temp folder whose path is over 100 characters long (or over LENGTH), as
# a CI system gives inside its workspace: what the programs, the build's tools and the tests keep
# there (a socket's address holds 107 bytes at most, a tool may cut a path at 199) must work
# whatever the path's length, and nothing may land beside the folder, where a path cut short
# points. Fails when something does.
# Usage: long_tmpdir.sh [--over LENGTH] COMMAND [ARG...]
set -u
over=100
if [ "${1:-}" = --over ]; then
  over="$2"
  shift 2
fi
base="$(mktemp -d)"
trap 'rm -rf "$base"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
long="$base/a-temp-folder-as-deep-as-a-workspace-makes-it"
# The last folder's name is long: a path cut at LENGTH ends inside it, so the cut names a file
# beside the folder, not one of its parents.
last="the-last-folder-with-a-name-long-enough-that-a-cut-falls-into-it"
while [ $(( ${#long} + ${#last} )) -lt "$over" ]; do long+="/deeper"; done
long+="/$last"
mkdir -p "$long"
# Everything outside the folder: its parents only.
outside() { find "$base" -path "$long" -prune -o -print | sort; }
before="$(outside)"
TMPDIR="$long" "$@"
rc=$?
beside="$(comm -13 <(echo "$before") <(outside))"
if [ -n "$beside" ]; then
  echo "written beside the temp folder (${#long} characters):"
  echo "$beside"
  [ "$rc" -ne 0 ] || rc=1
fi
exit "$rc"
