#!/usr/bin/env bash
# The model and its tests cross-built for Windows, the tests run under Wine:
# `cmake --preset mingw && cmake --build --preset mingw && ctest --preset mingw`.
set -euo pipefail
src=$1
source "$(dirname "$0")/mingw_build.sh"
mingw_build "$src" all
ctest --test-dir "$mingw_dir" --output-on-failure
