#!/usr/bin/env bash
# The lesson files' MIME type as a desktop installs it: shared-mime-info takes
# the type's XML, and a lesson is found by its ending and, under any other
# name, by its first line (after a byte order mark too), while plain text stays
# plain text; the desktop entry opens the type with the file's path; and every
# example lesson shipped is one that vibrano-sim runs.
# Usage: mime_type.sh MIME_XML DESKTOP_ENTRY VIBRANO_SIM LESSON...
set -euo pipefail
xml=$1 entry=$2 sim=$3
shift 3
type=application/x-vibrano-lesson

status=0
fail() {
  echo "$*"
  status=1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/share/mime/packages"
cp "$xml" "$work/share/mime/packages/"
if ! update-mime-database -V "$work/share/mime" >"$work/update.log" 2>&1 ||
  grep -qiE "error|warning|invalid|unknown" "$work/update.log"; then
  fail "update-mime-database refuses $(basename "$xml"):" && cat "$work/update.log"
fi
content_type() {
  XDG_DATA_HOME="$work/share" XDG_DATA_DIRS="$work/share" \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}
is() {
  local what=$1 file=$2 expected=$3 found
  found=$(content_type "$file")
  [ "$found" = "$expected" ] || fail "$what is $found, not $expected"
}

for lesson in "$@"; do
  name=$(basename "$lesson")
  is "$name" "$lesson" "$type"
  cp "$lesson" "$work/$name.txt"
  is "$name as .txt (its first line)" "$work/$name.txt" "$type"
  printf '\xef\xbb\xbf' | cat - "$lesson" >"$work/bom.txt"
  is "$name after a byte order mark" "$work/bom.txt" "$type"
  "$sim" --lesson "$lesson" --steps 10 >/dev/null || fail "vibrano-sim refuses $name"
done
printf 'just a note\n' >"$work/note.txt"
is "a plain text" "$work/note.txt" text/plain

grep -qx "MimeType=.*$type;.*" "$entry" || fail "$(basename "$entry") names no MimeType $type"
grep -qE '^Exec=vibrano %f$' "$entry" || fail "$(basename "$entry") does not open a file: $(grep ^Exec= "$entry")"

[ $status -eq 0 ] && echo "$type: found by its ending and its first line; $# example lessons run"
exit $status
