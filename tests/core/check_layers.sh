#!/bin/sh
# check_layers.sh ROOT MACHINE...
# Fails, naming the offending lines, when a file below ROOT/shell includes a
# machine folder or the program's assembly, or when a machine folder includes
# another machine folder or the program's assembly. Every spelling of an
# include line counts.
set -u
root=$1
shift
machines="$*"
found=0

# Lines of the files in FOLDER that include one of the given folders.
includes_of() {
    folder=$1
    shift
    pattern=$(printf '%s|' "$@")
    pattern=${pattern%|}
    find "$root/$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -exec \
        grep -HnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)/" {} +
}

report() {
    if [ -n "$1" ]; then
        printf '%s\n' "$1"
        found=1
    fi
}

report "$(includes_of shell $machines program)"
for machine in $machines; do
    others=""
    for other in $machines; do
        [ "$other" = "$machine" ] || others="$others $other"
    done
    report "$(includes_of "$machine" $others program)"
done
exit $found
