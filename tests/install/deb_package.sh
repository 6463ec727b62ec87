#!/usr/bin/env bash
# Builds the Debian package from what the build folder holds, unpacks it, and
# checks that it carries the programs and what a desktop needs, that its
# dependencies came from dpkg-shlibdeps, and that the packaged programs run on
# the system's Qt.
# Usage: deb_package.sh CPACK_CONFIG WORK_FOLDER VERSION DESKTOP_ID
set -euo pipefail
config=$1 work=$2 version=$3 id=$4

rm -rf "$work"
mkdir -p "$work"
if ! cpack --config "$config" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
debs=("$work"/vibrano_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "expected one package, found: ${debs[*]}"; exit 1; }
deb=${debs[0]}
root="$work/root"
dpkg-deb -x "$deb" "$root"

status=0
fail() {
  echo "$*"
  status=1
}

# Every file that installing puts in place.
source "$(dirname "$0")/installed_files.sh"
while read -r file; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done < <(installed_files usr "$id")
# The two programs and their data only: no test, benchmark or library.
others=$(cd "$root" && find . -type f ! -path './usr/share/*' ! -path ./usr/bin/vibrano \
  ! -path ./usr/bin/vibrano-sim)
[ -z "$others" ] || fail "the package holds more than the programs and their data:" $others

# The desktop entry's icon and program are in the package.
icon=$(sed -n 's/^Icon=//p' "$root/usr/share/applications/$id.desktop")
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
[ "$icon" = "$id" ] || fail "the desktop entry names the icon '$icon', not $id"
[ -f "$root/usr/bin/${exec_line%% *}" ] || fail "the desktop entry starts '$exec_line', not in /usr/bin"

# The metainfo as installed: its desktop entry is found beside it.
appstreamcli validate-tree --no-net --no-color "$root" >"$work/validate-tree.log" 2>&1 ||
  fail "appstreamcli validate-tree: $(cat "$work/validate-tree.log")"

# No invented web address: the project has none yet.
placeholder='https?://[^"<>[:space:]]*(example\.(org|com|net)|\.invalid|\.test)\b'
if grep -qE "$placeholder" "$root/usr/share/metainfo/$id.metainfo.xml" <(dpkg-deb -f "$deb"); then
  fail "the metainfo or the package names a placeholder address:" \
    $(grep -ohE "$placeholder" "$root/usr/share/metainfo/$id.metainfo.xml" <(dpkg-deb -f "$deb"))
fi

# One version everywhere.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
  fail "the package's version is $(dpkg-deb -f "$deb" Version), not $version"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo has no release $version"

# dpkg-shlibdeps found the libraries (no hand list names libc6 or Qt Widgets).
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
  [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
    fail "Depends lacks $library: $depends"
done

# The packaged programs run on the system's Qt: no search path of their own.
for program in vibrano vibrano-sim; do
  if readelf -d "$root/usr/bin/$program" | grep -qE 'RPATH|RUNPATH'; then
    fail "/usr/bin/$program carries a library search path"
  fi
  answer=$(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$root/usr/bin/$program" --version) || fail "the packaged $program --version failed"
  [ "$answer" = "$program $version" ] || fail "the packaged $program --version says: $answer"
done

if [ $status -eq 0 ]; then
  echo "$(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
  (cd "$root" && find . -type f | sed 's/^\.//' | sort)
fi
exit $status
