#!/usr/bin/env bash
# Checks the Debian package of ポルカノ as a school's technician would: built the way
# scripts/package builds it, lintian finds nothing to say, it holds exactly the
# files listed below, every place that names the version names the same one, the
# command line answers without a display, and the desktop entry and the metainfo
# pass their validators and agree.
# Usage: tst_packaging.sh SOURCE_FOLDER
set -euo pipefail

source_folder=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$source_folder/scripts/package" "$work" >"$work/package.log" 2>&1 || {
  cat "$work/package.log" >&2
  fail "scripts/package"
  exit 1
}
packages=("$work"/polkano_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || { fail "scripts/package made no polkano_*.deb"; exit 1; }
package=${packages[0]}

# Every tag lintian prints is either mended or overridden with a reason in debian/.
lintian -I -E --pedantic --fail-on error,warning,info "$package" || fail "lintian has something to say"

# Exactly these files, nothing more, nothing less.
sort >"$work/expected" <<'LIST'
./usr/bin/polkano
./usr/share/applications/org.example.polkano.desktop
./usr/share/doc/polkano/changelog.gz
./usr/share/doc/polkano/copyright
./usr/share/icons/hicolor/128x128/apps/polkano.png
./usr/share/icons/hicolor/16x16/apps/polkano.png
./usr/share/icons/hicolor/256x256/apps/polkano.png
./usr/share/icons/hicolor/32x32/apps/polkano.png
./usr/share/icons/hicolor/48x48/apps/polkano.png
./usr/share/icons/hicolor/64x64/apps/polkano.png
./usr/share/icons/hicolor/scalable/apps/polkano.svg
./usr/share/man/ja/man1/polkano.1.gz
./usr/share/man/man1/polkano.1.gz
./usr/share/metainfo/org.example.polkano.metainfo.xml
LIST
# The sound, SVG, print and record modules, in the program's private folder of the machine's library folder.
echo "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/polkano/libpolkanosound.so" >>"$work/expected"
echo "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/polkano/libpolkanosvg.so" >>"$work/expected"
echo "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/polkano/libpolkanoprint.so" >>"$work/expected"
echo "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/polkano/libpolkanorecord.so" >>"$work/expected"
sort -o "$work/expected" "$work/expected"
dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $NF}' | sort >"$work/contents"
diff -u "$work/expected" "$work/contents" || fail "the package does not hold the listed files"

root=$work/root
dpkg-deb -x "$package" "$root"
program=$root/usr/bin/polkano
entry=$root/usr/share/applications/org.example.polkano.desktop
metainfo=$root/usr/share/metainfo/org.example.polkano.metainfo.xml
field() { dpkg-deb -f "$package" "$1"; }
[[ $(field Package) == polkano ]] || fail "Package: $(field Package)"
[[ $(field Section) == education ]] || fail "Section: $(field Section)"
[[ $(field Maintainer) == "ポルカノ開発チーム <polkano@example.org>" ]] || fail "Maintainer: $(field Maintainer)"

# One version, set by project(VERSION), and one release day.
version=$(sed -n 's/^project(polkano VERSION \([0-9.]*\).*/\1/p' "$source_folder/CMakeLists.txt")
day=$(sed -n 's/^set(POLKANO_RELEASE_DATE \([0-9-]*\))$/\1/p' "$source_folder/CMakeLists.txt")
[[ $version =~ ^[0-9]+\.[0-9]+ && $day =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || fail "CMakeLists.txt: version '$version', day '$day'"
changelog=$source_folder/debian/changelog
[[ $(dpkg-parsechangelog -l "$changelog" -S Version) == "$version" ]] || fail "debian/changelog is not at $version"
[[ $(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F) == "$day" ]] \
  || fail "debian/changelog is not dated $day"
[[ $(field Version) == "$version" ]] || fail "the package's Version: $(field Version)"
grep -q "<release version=\"$version\" date=\"$day\">" "$metainfo" || fail "the metainfo's release is not $version of $day"
# grep reads to the end: with pipefail, one that stops at its first match would end
# strings with SIGPIPE, and the check would fail however right the program is.
strings -el "$program" | grep -x "Polkano Ver$version" >/dev/null \
  || fail "the version window does not show Polkano Ver$version"
for page in man/man1 man/ja/man1; do
  zcat "$root/usr/share/$page/polkano.1.gz" | grep "^\.TH POLKANO 1 \"$day\" \"polkano $version\"" >/dev/null \
    || fail "$page/polkano.1 is not of polkano $version, $day"
done

# The command line answers on a screen drawn offscreen and with no display at all.
for platform in offscreen none; do
  run() {
    if [[ $platform == offscreen ]]; then
      QT_QPA_PLATFORM=offscreen "$program" "$@"
    else
      env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"
    fi
  }
  [[ $(run --version) == "polkano $version" ]] || fail "--version ($platform)"
  for option in --help -h; do
    help=$(run $option) || fail "$option exits with $? ($platform)"
    grep -q -- '--version' <<<"$help" || fail "$option does not name --version ($platform)"
  done
  status=0
  run --no-such-option >"$work/out" 2>"$work/err" || status=$?
  [[ $status -eq 1 && ! -s $work/out ]] || fail "an unknown option exits with $status ($platform)"
  grep -q -- '--no-such-option' "$work/err" || fail "an unknown option is not named ($platform)"
  # A printed sheet needs no display either.
  sheet=$work/sheet-$platform.pdf
  run --sheet 約分 --count 20 --number 7 --output "$sheet" >"$work/out" 2>"$work/err" \
    || fail "--sheet exits with $? ($platform)"
  grep -q 'プリント番号 7' "$work/out" || fail "--sheet does not name the sheet number ($platform)"
  file "$sheet" | grep -q 'PDF document' || fail "--sheet wrote no PDF ($platform)"
done

# The menu entry starts the installed program with its icon; the metainfo
# launches that entry and shows the screenshots kept in resources/screenshots.
desktop-file-validate "$entry" || fail "desktop-file-validate"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli validate"
grep -qx 'Exec=polkano' "$entry" || fail "the entry does not start polkano"
grep -qx 'Icon=polkano' "$entry" || fail "the entry does not name the icon polkano"
grep -qx 'Name=ポルカノ' "$entry" || fail "the entry is not named ポルカノ"
# Qt names an X11 window after the program; the entry claims it by that name.
grep -qx 'StartupWMClass=polkano' "$entry" || fail "the entry does not claim the windows of polkano"
grep -q '<id>org.example.polkano</id>' "$metainfo" || fail "the component is not org.example.polkano"
grep -q '<launchable type="desktop-id">org.example.polkano.desktop</launchable>' "$metainfo" \
  || fail "the metainfo does not launch org.example.polkano.desktop"
shots=$(sed -n 's|.*<image type="source">https://polkano.example.org/screenshots/\(.*\)</image>|\1|p' "$metainfo")
[[ -n $shots ]] || fail "the metainfo shows no screenshot"
for shot in $shots; do
  file "$source_folder/resources/screenshots/$shot" | grep -q 'PNG image data' || fail "no screenshot $shot"
done
for size in 16 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/polkano.png
  file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not a $size × $size PNG"
done
grep -q '^License: GPL-3.0-or-later$' "$root/usr/share/doc/polkano/copyright" || fail "copyright lacks GPL-3.0-or-later"

# What the program needs at run time: every Qt library it links, the platform
# plugins that open its windows, and the Japanese gothic.
depends=$(field Depends)
depends_on() { grep -qE "(^|, )$1( \(|,|$)" <<<"$depends"; }
needed=(libqt6widgets6 libqt6svg6 qt6-qpa-plugins fonts-ipafont-gothic)
for library in $(objdump -p "$program" | sed -n 's/^ *NEEDED *libQt6\([A-Za-z]*\)\.so\.6$/\1/p'); do
  needed+=("libqt6${library,,}6")
done
for name in "${needed[@]}"; do
  depends_on "$name" || fail "Depends lacks $name"
done

if ((failures > 0)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "the package is in order"
