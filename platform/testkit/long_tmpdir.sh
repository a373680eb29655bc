#!/usr/bin/env bash
# Runs a command with a temp folder whose path is over 100 characters long, as a CI system
# gives inside its workspace: what the programs and the tests keep there (a socket's address
# holds 107 bytes at most) must work whatever the path's length.
# Usage: long_tmpdir.sh COMMAND [ARG...]
set -u
base="$(mktemp -d)"
trap 'rm -rf "$base"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
long="$base/a-temp-folder-as-deep-as-a-workspace-makes-it"
while [ ${#long} -le 100 ]; do long+="/deeper"; done
mkdir -p "$long"
TMPDIR="$long" "$@"
