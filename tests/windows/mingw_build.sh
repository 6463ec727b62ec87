# Sourced by the tests of the Windows build: skips the test when the cross
# compiler or Wine is missing, and builds the given targets of the mingw
# preset's folder (configured once, as `cmake --preset mingw` does), showing
# the build's output only when it fails.
for tool in x86_64-w64-mingw32-g++-posix wine; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done

mingw_build() {
  local src=$1 log
  shift
  mingw_dir=$src/build/mingw # the preset's binaryDir
  if [ ! -f "$mingw_dir/build.ninja" ] && ! log=$(cd "$src" && cmake --preset mingw 2>&1); then
    echo "$log"
    return 1
  fi
  if ! log=$(cmake --build "$mingw_dir" --target "$@" 2>&1); then
    echo "$log"
    return 1
  fi
}
