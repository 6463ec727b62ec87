#!/usr/bin/env bash
# Each manual page renders without a warning from groff, and documents the
# long options its program's --help lists, and no others.
# Usage: man_pages.sh PROGRAM PAGE [PROGRAM PAGE ...]
set -euo pipefail

status=0
while (($#)); do
  program=$1 page=$2
  shift 2
  name=$(basename "$page")
  warnings=$(mktemp)
  text=$(groff -man -Tascii -ww -P-cbou "$page" 2>"$warnings")
  if [ -s "$warnings" ]; then
    echo "$name: groff warns:" && cat "$warnings"
    status=1
  fi
  rm -f "$warnings"
  # --help needs no display, not even for the window.
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help)
  long_options() { grep -oE -- '--[a-z0-9][a-z0-9-]*' | sort -u; }
  missing=$(comm -23 <(long_options <<<"$help") <(long_options <<<"$text"))
  extra=$(comm -13 <(long_options <<<"$help") <(long_options <<<"$text"))
  if [ -n "$missing" ]; then
    echo "$name does not document:" $missing
    status=1
  fi
  if [ -n "$extra" ]; then
    echo "$name documents options $(basename "$program") does not have:" $extra
    status=1
  fi
done
[ $status -eq 0 ] && echo "the manual pages render cleanly and document every option"
exit $status
