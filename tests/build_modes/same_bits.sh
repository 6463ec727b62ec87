#!/usr/bin/env bash
# Floating point is behaviour: a Debug build of the runner must print exactly
# what the Release build prints. Builds the runner in Debug beside the main
# build and compares whole CSV files and reports.
set -euo pipefail
src=$1 work=$2 release_sim=$3

if [ ! -f "$work/build.ninja" ]; then
  cmake -S "$src" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
fi
cmake --build "$work" --target vibrano-sim >/dev/null
debug_sim="$work/app/vibrano-sim"

status=0
while read -r args; do
  for mode in "" "--report"; do
    # shellcheck disable=SC2086
    if ! cmp -s <("$release_sim" $args $mode) <("$debug_sim" $args $mode); then
      echo "Debug and Release differ for: $args $mode"
      status=1
    fi
  done
done <<'CASES'
--steps 30000
--mass 2 --k 8 --x0 0.5 --v0 -1 --friction low
--mass 0.37 --k 1234.5 --x0 -0.02 --v0 3.3 --friction high --steps 50000
--mass -4 --k -9 --x0 1e-3 --v0 -2e-3 --friction moderate
--mass 0.8 --k 45 --x0 -0.3 --friction low --digits 9
CASES
[ $status -eq 0 ] && echo "Debug and Release print the same bits"
exit $status
