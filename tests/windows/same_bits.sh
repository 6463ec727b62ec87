#!/usr/bin/env bash
# Floating point is behaviour on Windows too: the model built by MinGW-w64 and
# run under Wine prints exactly the bits the Linux build prints.
set -euo pipefail
src=$1 native=$2
source "$(dirname "$0")/mingw_build.sh"
mingw_build "$src" vibrano_model_bits

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$native" >"$out/linux"
"$src/scripts/wine-run" "$mingw_dir/wine" "$mingw_dir/tests/windows/vibrano_model_bits.exe" \
  >"$out/windows"
if ! cmp "$out/linux" "$out/windows"; then
  diff "$out/linux" "$out/windows" | head -n 20
  exit 1
fi
echo "Windows prints the same $(wc -l <"$out/linux") lines of bits as Linux"
