#!/usr/bin/env bash
# Installing and packaging work from a build folder that built only what ./run
# builds: configures a fresh one in WORK_FOLDER as the tested build is
# configured, builds TARGET and nothing else, installs it into a scratch root
# with `cmake --install`, and checks the Debian package with deb_package.sh.
# Usage: after_run_build.sh SOURCE TARGET WORK_FOLDER VERSION DESKTOP_ID
#                           CMAKE_CONFIGURE_OPTION...
set -euo pipefail
source_dir=$1 target=$2 work=$3 version=$4 id=$5
shift 5
here=$(cd "$(dirname "$0")" && pwd)
build="$work/build"

# Shows the log of a step that failed, and fails.
quietly() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { cat "$log"; echo "failed: $*"; exit 1; }
}

rm -rf "$work"
mkdir -p "$work"
quietly "$work/configure.log" cmake -S "$source_dir" -B "$build" "$@"
quietly "$work/build.log" cmake --build "$build" --target "$target" --parallel "$(nproc)"

status=0
fail() {
  echo "$*"
  status=1
}

# Nothing but the programs was built: no test and no benchmark.
built=$(find "$build/tests" "$build/bench" -type f -perm -u+x 2>/dev/null || true)
[ -z "$built" ] || fail "building $target built tests or benchmarks too:" $built

DESTDIR="$work/root" cmake --install "$build" --prefix /usr/local >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
source "$here/installed_files.sh"
while read -r file; do
  [ -f "$work/root/$file" ] || fail "cmake --install did not put in place $file"
done < <(installed_files /usr/local "$id")

"$here/deb_package.sh" "$build/CPackConfig.cmake" "$work/deb" "$version" "$id" >"$work/deb.log" ||
  fail "the package: $(cat "$work/deb.log")"

[ $status -ne 0 ] || echo "installed and packaged from a build of $target alone"
exit $status
