#!/usr/bin/env bash
# Builds the suite without unity batches and without precompiled headers, in a folder of its
# own: every source must compile on its own includes, which the combined builds can hide.
# Run by hand before a change of includes lands. Not in CI: on a clean clone it adds a second
# full build, nearly as long as all of .ci/run (eight cores: 1¾ to 2½ minutes to its 2¼).
#
#   bash scripts/check_build_variants.sh [-t] [-j jobs] [folder] [target...]
#
# -t also runs every test; targets (default: all) limit the build, e.g. a library and its
# tests. The folder defaults to build-variants/ beside build/.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
tests=0
while getopts "tj:" opt; do
  case $opt in
    t) tests=1 ;;
    j) jobs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
dir=${1:-build-variants}
shift || true

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKQ_UNITY_BUILD=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$dir" -j "$jobs" "${targets[@]}"

if [ "$tests" = 1 ]; then
  cd "$dir"
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
fi
