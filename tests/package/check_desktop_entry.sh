#!/bin/sh
# Starts the menu entry the way the desktop does (GIO's launcher) with a
# stand-in for the program that writes down its folder and its arguments: a
# file opened from the file manager reaches the program whole (blanks, quotes
# and $ included), and the program runs in the home folder with or without
# a file.
#   check_desktop_entry.sh DESKTOP_ENTRY
set -eu
entry=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$scratch/bin" "$scratch/home" "$scratch/Teklifler"
cat >"$scratch/bin/zedezuva" <<STAND_IN
#!/bin/sh
{ pwd; for a in "\$@"; do printf '[%s]\n' "\$a"; done; } >"$scratch/started.tmp"
mv "$scratch/started.tmp" "$scratch/started"
STAND_IN
chmod +x "$scratch/bin/zedezuva"

# Launches the entry with the given files; prints what the program got.
launch() {
    rm -f "$scratch/started"
    (cd "$scratch" && HOME="$scratch/home" PATH="$scratch/bin:$PATH" gio launch "$entry" "$@") ||
        fail "gio launch $*"
    for _ in $(seq 100); do
        [ -f "$scratch/started" ] && { cat "$scratch/started"; return; }
        sleep 0.1
    done
    fail "the program was not started"
}

file="$scratch/Teklifler/Öztürk \"köprü\" \$1 'A'.zedezuva"
: >"$file"
got=$(launch "$file")
[ "$got" = "$scratch/home
[$file]" ] || fail "opening a file, the program got: $got"
got=$(launch)
[ "$got" = "$scratch/home" ] || fail "starting without a file, the program got: $got"
echo "the menu entry hands over the file and starts in the home folder"
