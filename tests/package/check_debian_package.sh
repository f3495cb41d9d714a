#!/bin/sh
# Builds the Debian package from a finished build folder into a scratch
# folder, then checks its control data and its contents, and unpacks it into
# a scratch root to check its menu entry and its entry for software centres.
#   check_debian_package.sh BUILD_FOLDER VERSION APPSTREAM_ID
set -eu
build=$1
version=$2
appstream_id=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack did not build the package"; }
deb=$(ls "$scratch"/out/zedezuva_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no zedezuva_*.deb in $scratch/out"

[ "$(dpkg-deb -f "$deb" Package)" = zedezuva ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version is not $version"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 fonts-dejavu-core libstdc++6; do
    echo "$depends" | grep -q "\b$needed\b" || fail "Depends lacks $needed"
done

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' >"$scratch/files"
for f in /usr/bin/zedezuva /usr/share/applications/zedezuva.desktop \
         /usr/share/icons/hicolor/128x128/apps/zedezuva.png /usr/share/icons/hicolor/scalable/apps/zedezuva.svg \
         /usr/share/mime/packages/zedezuva.xml /usr/share/metainfo/$appstream_id.metainfo.xml \
         /usr/share/zedezuva/menu_arka.jpg /usr/share/zedezuva/kaldtek.jpg /usr/share/zedezuva/zedezuva.png; do
    grep -qx "$f" "$scratch/files" || fail "package lacks $f"
done
# Every picture of the build is in the package's data folder, and nothing
# but the program lies in bin/.
for picture in "$build"/*.jpg "$build"/*.png; do
    name=$(basename "$picture")
    grep -qx "/usr/share/zedezuva/$name" "$scratch/files" || fail "package lacks picture $name"
done
[ "$(grep '^/usr/bin/.' "$scratch/files")" = /usr/bin/zedezuva ] || fail "bin/ holds more than the program"

# The menu entry of the package names the version, opens calculation files
# and starts the program in the home folder; the software-centre entry finds
# the menu entry it launches.
dpkg-deb -x "$deb" "$scratch/root"
entry="$scratch/root/usr/share/applications/zedezuva.desktop"
grep -qx "X-ZEDEZUVA-Version=$version" "$entry" || fail "desktop entry version"
grep -qxF 'Exec=sh -c "cd \\"\\$HOME\\" && exec zedezuva \\"\\$@\\"" zedezuva %f' "$entry" || fail "desktop entry Exec"
grep -qxF 'MimeType=application/x-zedezuva-calculation;' "$entry" || fail "desktop entry MimeType"
here=$(dirname "$0")
sh "$here/check_desktop_entry.sh" "$entry" || fail "the packaged menu entry"
sh "$here/check_mime_type.sh" "$scratch/root/usr/share/mime/packages/zedezuva.xml" || fail "the packaged file type"
appstreamcli validate-tree --no-net "$scratch/root" || fail "the packaged software-centre entry"
echo "package $deb is complete"
