#!/usr/bin/env bash
# Sets up, builds and starts the suite from the stage.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
stage="$PWD/build/stage"
for prog in leitstand_g Ruvor/Rechenzug20; do
  if [ -x "$stage/$prog" ]; then
    cd "$(dirname "$stage/$prog")"
    exec "./$(basename "$prog")" "$@"
  fi
done
echo "Noch kein Programm gebaut." >&2
exit 1
