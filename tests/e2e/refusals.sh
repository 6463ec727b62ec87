#!/usr/bin/env bash
# The window refuses, without opening, where it cannot or should not: with no
# display it says so in one line and points to vibrano-sim (exit 1, not Qt's
# abort); with options it does not take, or more than one lesson file, it
# gives the usage (exit 2); an answer
# to --help or --version that cannot be written exits 1.
# Usage: refusals.sh VIBRANO
set -euo pipefail
window=$1

status=0
# refuses NAME CODE FIRST-LINE-OF-STDERR-PATTERN LINES COMMAND...: the exit code,
# nothing on stdout, and stderr that starts as expected with LINES lines (0: any).
refuses() {
  local name=$1 code=$2 pattern=$3 lines=$4 out err got=0
  shift 4
  err=$(mktemp)
  out=$(timeout 20 "$@" 2>"$err") || got=$?
  if [ $got -ne "$code" ] || [ -n "$out" ] || ! head -n 1 "$err" | grep -qE "$pattern" ||
    { [ "$lines" -gt 0 ] && [ "$(wc -l <"$err")" -ne "$lines" ]; }; then
    echo "$name: exit $got (expected $code), stdout: ${out:0:200}"
    echo "stderr:" && head -n 5 "$err"
    status=1
  fi
  rm -f "$err"
}
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
# Offscreen: were the options taken, a window would open and stay.
offscreen=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime")

refuses "no display" 1 '^vibrano: .*vibrano-sim' 1 "${no_display[@]}" "$window"
refuses "no display, with a preset" 1 '^vibrano: .*vibrano-sim' 1 \
  "${no_display[@]}" "$window" --mass 2 --friction low
refuses "an unknown option" 2 '^vibrano: Unknown option' 0 "${offscreen[@]}" "$window" --mas 2
refuses "an unknown friction level" 2 '^vibrano: Unknown friction level' 0 \
  "${offscreen[@]}" "$window" --friction strong
refuses "the runner's own option" 2 '^vibrano: Unknown option' 0 \
  "${offscreen[@]}" "$window" --steps 10
refuses "two lesson files" 2 '^vibrano: Unexpected argument: "b.vibrano"' 0 \
  "${offscreen[@]}" "$window" a.vibrano b.vibrano
# An answer that cannot be written is a failure, as in vibrano-sim.
for option in --help --version; do
  got=0
  message=$("${no_display[@]}" "$window" "$option" 2>&1 >/dev/full) || got=$?
  if [ $got -ne 1 ] || [ "$message" != "vibrano: the output could not be written." ]; then
    echo "$option to a full disk: exit $got (expected 1), stderr: $message"
    status=1
  fi
done
[ $status -eq 0 ] && echo "vibrano refuses without a display and with bad options, opening no window"
exit $status
