# Sourced: installed_files PREFIX DESKTOP_ID prints, one a line, every file
# that installing VIBRANO puts under PREFIX (usr in the package).
installed_files() {
  local prefix=$1 id=$2 size
  printf '%s\n' "$prefix/bin/vibrano" "$prefix/bin/vibrano-sim" \
    "$prefix/share/applications/$id.desktop" "$prefix/share/metainfo/$id.metainfo.xml" \
    "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
  for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256; do
    echo "$prefix/share/icons/hicolor/$size/apps/$id.png"
  done
  printf '%s\n' "$prefix/share/man/man1/vibrano.1.gz" "$prefix/share/man/man1/vibrano-sim.1.gz" \
    "$prefix/share/doc/vibrano/copyright" "$prefix/share/doc/vibrano/changelog.gz" \
    "$prefix/share/mime/packages/$id.xml" \
    "$prefix/share/vibrano/lessons/measure-the-period.vibrano" \
    "$prefix/share/vibrano/lessons/damped-spring-projector.vibrano"
}
