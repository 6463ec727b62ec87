#!/usr/bin/env bash
# The runner built for Windows and run under Wine writes what the Linux
# runner writes: its CSV, rounded or exact, its report, its sweep's rows and
# its fits byte for byte, the runs of the example lessons read from their files,
# and its graph's pictures pixel for pixel (the BMP byte for byte too).
set -euo pipefail
src=$1 native=$2
source "$(dirname "$0")/mingw_build.sh"
mingw_build "$src" vibrano-sim
windows=("$src/scripts/wine-run" "$mingw_dir/wine" "$mingw_dir/app/vibrano-sim.exe")

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0 compared=0
while read -r args; do
  # shellcheck disable=SC2086
  "$native" $args >"$out/linux" 2>/dev/null || true
  # shellcheck disable=SC2086
  "${windows[@]}" $args >"$out/windows" 2>/dev/null || true
  if ! cmp -s "$out/linux" "$out/windows"; then
    echo "stdout differs for: $args"
    cmp "$out/linux" "$out/windows" || true
    status=1
  fi
  compared=$((compared + 1))
done <<'CASES'
--steps 30000
--mass 2 --k 8 --x0 0.5 --v0 -1 --friction low
--mass 0.37 --k 1234.5 --x0 -0.02 --v0 3.3 --friction high --steps 50000
--mass -4 --k -9 --x0 1e-3 --v0 -2e-3 --friction moderate --every 13
--mass 0.8 --k 45 --x0 -0.3 --friction low --digits 9
--k 3e6 --steps 1000 --digits 3
--mass 0.3 --k 12.5 --x0 -0.2 --v0 0.7 --friction moderate --energy --decimal-comma --every 7
--steps 30000 --report
--mass 2 --k 8 --x0 0.5 --v0 -1 --friction low --report
--sweep mass=1:10:200 --k 3
--sweep k=1:1e7:300 --steps 2000 --digits 6 --friction high
--sweep x0=0:1:64 --friction moderate
--mass 2 --k 8 --x0 0.5 --friction moderate --fit
--mass 5 --k 30 --x0 1 --v0 1 --friction high --fit
--sweep mass=1:10:10 --k 3 --fit
--sweep v0=-1:1:40 --digits 4 --decimal-comma
CASES

# The example lessons, read from their files by both.
for lesson in "$src"/data/lessons/*.vibrano; do
  "$native" --lesson "$lesson" --every 25 >"$out/linux" 2>/dev/null || true
  "${windows[@]}" --lesson "$lesson" --every 25 >"$out/windows" 2>/dev/null || true
  if [ ! -s "$out/linux" ] || ! cmp -s "$out/linux" "$out/windows"; then
    echo "stdout differs for: --lesson $lesson"
    status=1
  fi
  compared=$((compared + 1))
done

for args in "--steps 3000 --friction low" "--mass 2 --k 8 --x0 0.5 --steps 9000" "--k 3e6 --steps 1000"; do
  for ending in png bmp; do
    # shellcheck disable=SC2086
    "$native" $args --graph "$out/linux.$ending" >/dev/null 2>&1 || true
    # shellcheck disable=SC2086
    (cd "$out" && "${windows[@]}" $args --graph "windows.$ending" >/dev/null 2>&1) || true
    if ! cmp -s <(convert "$out/linux.$ending" rgb:-) <(convert "$out/windows.$ending" rgb:-); then
      echo "the graph's pixels differ for: $args --graph *.$ending"
      status=1
    fi
    if [ "$ending" = bmp ] && ! cmp -s "$out/linux.bmp" "$out/windows.bmp"; then
      echo "the bitmap's bytes differ for: $args"
      status=1
    fi
    compared=$((compared + 1))
  done
done
[ $status -eq 0 ] && echo "Windows writes what Linux writes in all $compared cases"
exit $status
