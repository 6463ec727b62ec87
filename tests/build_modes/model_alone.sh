#!/usr/bin/env bash
# The model is plain C++: it builds, and passes its tests, as a project of its
# own on a machine where Qt cannot be found at all.
set -euo pipefail
src=$1 work=$2

if [ ! -f "$work/build.ninja" ]; then
  cmake -S "$src/model" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt5=ON >/dev/null
fi
cmake --build "$work" >/dev/null
ctest --test-dir "$work" --output-on-failure | tail -n 3
