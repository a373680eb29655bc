#!/usr/bin/env bash
# Configures and builds the suite into build/; the runnable installation lands in build/stage.
# KQ_JOBS limits the parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j "${KQ_JOBS:-$(nproc)}"
