#!/bin/sh
# Checks the calculation file's type as the desktop sees it: the XML is
# well-formed, shared-mime-info builds its database from it, and GIO (which
# file managers use) then takes a *.zedezuva file for that type, a kind of
# JSON, with its English and Turkish comments.
#   check_mime_type.sh MIME_XML
set -eu
xml=$1
type=application/x-zedezuva-calculation
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

xmllint --noout "$xml" || fail "$xml is not well-formed XML"
mkdir -p "$scratch/data/mime/packages"
cp "$xml" "$scratch/data/mime/packages/zedezuva.xml"
XDG_DATA_DIRS="$scratch/data:/usr/share" update-mime-database "$scratch/data/mime" 2>"$scratch/update.log" || { cat "$scratch/update.log"; fail "update-mime-database"; }
[ ! -s "$scratch/update.log" ] || { cat "$scratch/update.log"; fail "update-mime-database complained"; }

grep -qx "$type application/json" "$scratch/data/mime/subclasses" || fail "$type is no kind of JSON"
described="$scratch/data/mime/$type.xml"
grep -q '<comment>ZEDEZUVA calculation</comment>' "$described" || fail "English comment"
grep -q '<comment xml:lang="tr">ZEDEZUVA hesap dosyası</comment>' "$described" || fail "Turkish comment"

printf '{"format": "zedezuva-calculation", "formatVersion": 1}\n' >"$scratch/Müşteri teklifi.zedezuva"
found=$(XDG_DATA_DIRS="$scratch/data:/usr/share" gio info -a standard::content-type "$scratch/Müşteri teklifi.zedezuva" |
    sed -n 's/^ *standard::content-type: //p')
[ "$found" = "$type" ] || fail "a *.zedezuva file is taken for '$found'"
echo "$type is known by its file name"
