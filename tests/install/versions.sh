#!/usr/bin/env bash
# Both programs print the version the build was configured with, and the
# window answers --version and --help where there is no display to open.
set -euo pipefail
version=$1 sim=$2 window=$3

status=0
# answers NAME EXPECTED-FIRST-LINE COMMAND...: exit 0, nothing on stderr.
answers() {
  local name=$1 first=$2 out err code=0
  shift 2
  err=$(mktemp)
  out=$("$@" 2>"$err") || code=$?
  if [ $code -ne 0 ] || [ "${out%%$'\n'*}" != "$first" ] || [ -s "$err" ]; then
    echo "$name: exit $code, printed:"
    printf '%s\n' "$out" | head -n 3
    echo "on stderr:" && head -n 3 "$err"
    echo "expected exit 0 and a first line: $first"
    status=1
  fi
  rm -f "$err"
}
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

answers "vibrano-sim --version" "vibrano-sim $version" "$sim" --version
answers "vibrano --version" "vibrano $version" "${no_display[@]}" "$window" --version
answers "vibrano --help" "Usage: vibrano [--mass TEXT] [--k TEXT] [--x0 TEXT] [--v0 TEXT]" \
  "${no_display[@]}" "$window" --help
# An argument for Qt does not hide the question.
answers "vibrano -platform xcb --version" "vibrano $version" \
  "${no_display[@]}" "$window" -platform xcb --version
[ $status -eq 0 ] && echo "vibrano and vibrano-sim report version $version"
exit $status
