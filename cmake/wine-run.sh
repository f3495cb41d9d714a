#!/bin/sh
# Runs a Windows program under Wine as the users' machines would: without a
# display, with the Turkish regional settings (ANSI code page 1254), in a
# Wine prefix of its own, never the user's ~/.wine.
#
#   wine-run.sh program.exe [arguments...]   runs the program
#   wine-run.sh --fresh                       makes $WINEPREFIX anew
#   wine-run.sh --remove                      ends its Wine and removes $WINEPREFIX
#
# With WINEPREFIX unset, a temporary prefix is made for the one program and
# removed afterwards.
set -eu

export WINEDEBUG=-all
export WINEARCH=win64
# No Mono and no Gecko: nothing asks to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

# The Turkish locale; generated privately when the system has not generated it.
if ! locale -a 2>/dev/null | grep -qix 'tr_TR\.utf-\{0,1\}8'; then
    locales="${TMPDIR:-/tmp}/zedezuva-locale-$(id -u)"
    if [ ! -f "$locales/tr_TR.UTF-8/LC_CTYPE" ]; then
        mkdir -p "$locales"
        made=$(mktemp -d "$locales/making.XXXXXX")
        # localedef may warn about its sources, yet it writes the locale.
        localedef -i tr_TR -f UTF-8 "$made/tr_TR.UTF-8" >/dev/null 2>&1 || true
        if [ ! -f "$made/tr_TR.UTF-8/LC_CTYPE" ]; then
            rm -rf "$made"
            echo "wine-run.sh: cannot make the tr_TR.UTF-8 locale (is the 'locales' package installed?)" >&2
            exit 1
        fi
        # Another run may have made it meanwhile: then this copy is dropped.
        mv -T "$made/tr_TR.UTF-8" "$locales/tr_TR.UTF-8" 2>/dev/null || true
        rm -rf "$made"
    fi
    export LOCPATH="$locales"
fi
unset LANGUAGE
export LANG=tr_TR.UTF-8 LC_ALL=tr_TR.UTF-8

fresh_prefix() {
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wine wineboot --init >/dev/null 2>&1
    wineserver -w
}

case "${1:-}" in
--fresh)
    : "${WINEPREFIX:?wine-run.sh --fresh needs WINEPREFIX}"
    fresh_prefix
    ;;
--remove)
    : "${WINEPREFIX:?wine-run.sh --remove needs WINEPREFIX}"
    if [ -d "$WINEPREFIX" ]; then wineserver -k 2>/dev/null || true; fi
    rm -rf "$WINEPREFIX"
    ;;
"")
    echo "usage: wine-run.sh program.exe [arguments...] | --fresh | --remove" >&2
    exit 2
    ;;
*)
    if [ -n "${WINEPREFIX:-}" ]; then
        exec wine "$@"
    fi
    temp=$(mktemp -d)
    export WINEPREFIX="$temp/prefix"
    fresh_prefix
    status=0
    wine "$@" || status=$?
    wineserver -k 2>/dev/null || true
    rm -rf "$temp"
    exit $status
    ;;
esac
