#!/usr/bin/env bash
# Times a clean build of the suite in a fresh build folder, without ccache, then (with -t) the
# whole test run, and prints the figures with the load average before and after each, and the
# ten slowest build steps from ninja's log. Run by hand, e.g. two jobs on two cores nobody
# else uses, then all cores:
#
#   bash bench/build_time.sh -j 2 -c 6,7 /tmp/kq-j2
#   bash bench/build_time.sh -t /tmp/kq-all
#
# -j jobs (default: all cores), -c cores to pin the build and tests to (taskset),
# -t also run every test, -s another source folder (an older checkout, for a before/after).
# The build folder is deleted first; it must be new or an earlier build folder.
set -euo pipefail

jobs=$(nproc)
cores=""
tests=0
src=$(cd "$(dirname "$0")/.." && pwd)
while getopts "j:c:ts:" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    c) cores=$OPTARG ;;
    t) tests=1 ;;
    s) src=$(cd "$OPTARG" && pwd) ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
dir=${1:?build folder missing}

if [ -e "$dir" ] && [ ! -f "$dir/CMakeCache.txt" ]; then
  echo "build_time: $dir exists and is no build folder" >&2
  exit 2
fi
rm -rf "$dir"

pin=()
if [ -n "$cores" ]; then pin=(taskset -c "$cores"); fi
export CCACHE_DISABLE=1
load() { cut -d' ' -f1-3 /proc/loadavg; }

cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$dir.configure.log"
mv "$dir.configure.log" "$dir/configure.log"

TIMEFORMAT='%R %U %S'
before=$(load)
{ time "${pin[@]}" cmake --build "$dir" -j "$jobs" >"$dir/build.log" 2>&1; } 2>"$dir/build.time"
read -r wall user sys <"$dir/build.time"
printf 'clean build, %s jobs%s: %d min %02d s (processor time %.0f min; load before %s, after %s)\n' \
  "$jobs" "${cores:+ on cores $cores}" "$((${wall%.*} / 60))" "$((${wall%.*} % 60))" \
  "$(awk "BEGIN { print ($user + $sys) / 60 }")" "$before" "$(load)"

echo "ten slowest steps:"
# .ninja_log v5: start, end (ms), mtime, output, hash; a step with several outputs has one line
# per output, all with the same times; the newest entry of an output counts.
awk -F'\t' '!/^#/ { t[$4] = $2 - $1; key[$4] = $1 "-" $2 }
  END { for (o in t) if (!(key[o] in seen) || length(o) < length(seen[key[o]])) seen[key[o]] = o
        for (k in seen) printf "%7.1f s  %s\n", t[seen[k]] / 1000, seen[k] }' "$dir/.ninja_log" |
  sort -rn | head -10

if [ "$tests" = 1 ]; then
  before=$(load)
  { time (cd "$dir" && QT_QPA_PLATFORM=offscreen "${pin[@]}" ctest -j "$jobs" >"$dir/test.log" 2>&1) || true; } 2>"$dir/test.time"
  read -r wall user sys <"$dir/test.time"
  printf 'whole test run, %s jobs: %d min %02d s, %s (load before %s, after %s)\n' \
    "$jobs" "$((${wall%.*} / 60))" "$((${wall%.*} % 60))" \
    "$(grep -E 'tests passed|tests failed' "$dir/test.log")" "$before" "$(load)"
fi
