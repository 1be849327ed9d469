#!/usr/bin/env bash
# Checks that ポルカノ ships as a well-formed desktop application: the desktop entry
# and the AppStream metainfo pass their validators, and the Debian package built
# from the build folder holds the program, its entry, icons and metainfo, and
# depends on what the program needs at run time.
# Usage: tst_packaging.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail

source_folder=$1
build_folder=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

desktop_entry=resources/polkano.desktop
metainfo=resources/org.example.polkano.metainfo.xml
desktop-file-validate "$source_folder/$desktop_entry" || fail "desktop-file-validate $desktop_entry"
appstreamcli validate --no-net "$source_folder/$metainfo" || fail "appstreamcli validate $metainfo"

cpack --config "$build_folder/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack"
  exit 1
}
packages=("$work"/polkano_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || { fail "cpack made no polkano_*.deb"; exit 1; }
package=${packages[0]}

# The package's own fields.
field() { dpkg-deb -f "$package" "$1"; }
[[ $(field Package) == polkano ]] || fail "Package: $(field Package)"
[[ $(field Section) == education ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) == "ポルカノ開発チーム <polkano@example.org>" ]] || fail "Maintainer: $(field Maintainer)"
[[ $(field Version) == "$(sed -n 's/^project(polkano VERSION \([0-9.]*\).*/\1/p' "$source_folder/CMakeLists.txt")" ]] \
  || fail "Version: $(field Version)"

# Everything the desktop needs to list and start the program, in the standard places.
contents=$(dpkg-deb -c "$package" | awk '{print $NF}')
for file in \
  ./usr/bin/polkano \
  ./usr/share/applications/polkano.desktop \
  ./usr/share/icons/hicolor/scalable/apps/polkano.svg \
  ./usr/share/icons/hicolor/16x16/apps/polkano.png \
  ./usr/share/icons/hicolor/32x32/apps/polkano.png \
  ./usr/share/icons/hicolor/48x48/apps/polkano.png \
  ./usr/share/icons/hicolor/64x64/apps/polkano.png \
  ./usr/share/icons/hicolor/128x128/apps/polkano.png \
  ./usr/share/icons/hicolor/256x256/apps/polkano.png \
  ./usr/share/metainfo/org.example.polkano.metainfo.xml \
  ./usr/share/doc/polkano/copyright; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

# The files as they are installed: the entry starts the installed program with the
# installed icon, the metainfo launches that entry, the icons have their sizes.
root=$work/root
dpkg-deb -x "$package" "$root"
entry=$root/usr/share/applications/polkano.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate on the installed entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.polkano.metainfo.xml" \
  || fail "appstreamcli validate on the installed metainfo"
[[ -x $root/usr/bin/polkano ]] || fail "usr/bin/polkano is not executable"
grep -qx 'Exec=polkano' "$entry" || fail "the entry does not start polkano"
grep -qx 'Icon=polkano' "$entry" || fail "the entry does not name the icon polkano"
grep -qx 'Name=ポルカノ' "$entry" || fail "the entry is not named ポルカノ"
grep -q '<launchable type="desktop-id">polkano.desktop</launchable>' \
  "$root/usr/share/metainfo/org.example.polkano.metainfo.xml" || fail "the metainfo does not launch polkano.desktop"
for size in 16 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/polkano.png
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size × $size PNG"
done
grep -q '^License: GPL-3.0-or-later$' "$root/usr/share/doc/polkano/copyright" || fail "copyright lacks GPL-3.0-or-later"
grep -q '^License: CC0-1.0$' "$root/usr/share/doc/polkano/copyright" || fail "copyright lacks CC0-1.0"

# What the program needs at run time: every Qt library it links, the SVG icon
# engine, the platform plugins that open its windows, and the Japanese gothic.
depends=$(field Depends)
echo "Depends: $depends"
depends_on() { grep -qE "(^|, )$1( \(|,|$)" <<<"$depends"; }
needed=(libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-ipafont-gothic)
for library in $(objdump -p "$root/usr/bin/polkano" | sed -n 's/^ *NEEDED *libQt6\([A-Za-z]*\)\.so\.6$/\1/p'); do
  needed+=("libqt6${library,,}6")
done
for name in "${needed[@]}"; do
  depends_on "$name" || fail "Depends lacks $name"
done

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the package and its desktop files are in order"
