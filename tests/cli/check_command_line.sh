#!/bin/sh
# check_command_line.sh ZEDEZUVA
# Runs the program without a window on a good, an advised, a refused and a
# bad calculation file, with no display at all, and checks exit codes,
# standard output, standard error and the sheet's PDF.
set -u
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0

fail() {
    printf 'FAIL: %s\n' "$*"
    failed=1
}

# run NAME ARGS...: runs the program with no display; NAME.out, NAME.err, NAME.rc
run() {
    name=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" >"$folder/$name.out" 2>"$folder/$name.err"
    echo $? >"$folder/$name.rc"
}

expect_rc() {
    [ "$(cat "$folder/$1.rc")" = "$2" ] || fail "$1: exit code $(cat "$folder/$1.rc"), expected $2"
}

expect_text() {
    # expect_text NAME STREAM TEXT: the stream's whole text
    actual=$(cat "$folder/$1.$2")
    [ "$actual" = "$3" ] || fail "$1: standard $2 is '$actual', expected '$3'"
}

expect_line() {
    # expect_line NAME STREAM TEXT: one line of the stream is exactly TEXT
    grep -qxF -- "$3" "$folder/$1.$2" || fail "$1: no line '$3' in standard $2: $(cat "$folder/$1.$2")"
}

calculation() {
    printf '{"format": "zedezuva-calculation", "formatVersion": 1, "form": "%s", "inputs": %s}' "$1" "$2"
}

good="$folder/vinç 3 t.zedezuva"
calculation Form1 '{"Text1": "1000", "Text2": "300", "Text4": "0,5"}' >"$good"
calculation Form13 '{"Text1": "10", "Option1": true, "Text3": "7,4", "Text6": "2"}' >"$folder/helezon.zedezuva"
calculation Form1 '{"Text1": "bin ton", "Text2": "300", "Text4": "0,5"}' >"$folder/refused.zedezuva"
printf '' >"$folder/bad.zedezuva"

# --calculate: the calculation file with its results, and nothing else.
run good --calculate "$good"
expect_rc good 0
expect_text good err ""
[ "$(head -n 1 "$folder/good.out")" = "{" ] && [ "$(tail -n 1 "$folder/good.out")" = "}" ] ||
    fail "good: standard output is not the calculation file alone"
expect_line good out '  "format": "zedezuva-calculation",'
expect_line good out '  "form": "Form1",'
expect_line good out '    "Text1": "1000",'
expect_line good out '    "Text5": "7,36",'
expect_line good out '    "Text7": "31",'
grep -q '"messages"' "$folder/good.out" && fail "good: messages without advice"

run advice --calculate "$folder/helezon.zedezuva"
expect_rc advice 0
expect_line advice out '  "messages": ['
expect_line advice out '    "Daha düşük helezon devri önerilir !"'

run refused --calculate "$folder/refused.zedezuva"
expect_rc refused 1
expect_text refused out ""
expect_text refused err "Form1.Text1: Toplam ağırlık sayısal bir değer olmalı!"

run bad --calculate "$folder/bad.zedezuva"
expect_rc bad 2
expect_text bad out ""
expect_text bad err "\"$folder/bad.zedezuva\" açılamadı: Dosya boş."

run missing --calculate "$folder/missing.zedezuva"
expect_rc missing 2
expect_text missing err "\"$folder/missing.zedezuva\" açılamadı: Dosya bulunamadı."

# --sheet: the PDF beside the file, or where -o says.
run sheet --sheet "$good"
expect_rc sheet 0
expect_text sheet out ""
expect_text sheet err ""
pdf="$folder/vinç 3 t.pdf"
if [ -f "$pdf" ]; then
    pdftotext -layout "$pdf" "$folder/sheet.txt"
    grep -qF "DORVAK ZEDEZUVA - Kaldırma Sistemleri" "$folder/sheet.txt" || fail "sheet: no caption"
    grep -qE "Toplam Ağırlık m \[kg\] +1000( |$)" "$folder/sheet.txt" || fail "sheet: no input label with its value"
    grep -qE "Gerekli Güç \[kW\] +7,36( |$)" "$folder/sheet.txt" || fail "sheet: no result with its value"
    grep -qF "vinç 3 t.zedezuva" "$folder/sheet.txt" || fail "sheet: no file name"
else
    fail "sheet: no PDF at $pdf"
fi

run other --sheet "$folder/helezon.zedezuva" -o "$folder/föy.pdf"
expect_rc other 0
[ -f "$folder/föy.pdf" ] || fail "other: no PDF where -o says"
[ -f "$folder/helezon.pdf" ] && fail "other: a PDF beside the file too"

run refused-sheet --sheet "$folder/refused.zedezuva"
expect_rc refused-sheet 1
expect_text refused-sheet err "Form1.Text1: Toplam ağırlık sayısal bir değer olmalı!"
[ -e "$folder/refused.pdf" ] && fail "refused-sheet: a PDF was written"

run bad-sheet --sheet "$folder/bad.zedezuva"
expect_rc bad-sheet 2
[ -e "$folder/bad.pdf" ] && fail "bad-sheet: a PDF was written"

# The command line itself.
run version --version
expect_rc version 0
expect_text version out "zedezuva 1.8"
run help --help
expect_rc help 0
grep -q -- "--calculate" "$folder/help.out" || fail "help: no --calculate"
run unknown --unknown-option
expect_rc unknown 2
run both --calculate --sheet "$good"
expect_rc both 2

[ "$failed" -eq 0 ] && echo "command line: all checks passed"
exit "$failed"
