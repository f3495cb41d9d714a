#!/bin/sh
# check_layers_selftest.sh CHECK
# The layering check passes on a small tree that keeps the layers, and fails
# on each kind of planted upward or sideways include.
set -u
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/shell/qt" "$tree/hoisting" "$tree/travel" "$tree/program"
printf '#include "shell/form.h"\n' >"$tree/hoisting/hoist_form.cpp"
printf '#include "shell/app.h"\n#include "travel/travel_calc.h"\n' >"$tree/travel/travel_form.cpp"
printf '#include "hoisting/hoist_form.h"\n' >"$tree/program/all_forms.cpp"
sh "$check" "$tree" hoisting travel >/dev/null || { echo "a tree that keeps its layers was refused"; exit 1; }

plant() {
    file=$1
    line=$2
    cp "$tree/$file" "$tree/$file.kept" 2>/dev/null || : >"$tree/$file.kept"
    printf '%s\n' "$line" >>"$tree/$file"
    if sh "$check" "$tree" hoisting travel >/dev/null; then
        echo "not found: $line in $file"
        exit 1
    fi
    mv "$tree/$file.kept" "$tree/$file"
}
plant shell/app.cpp '#include "hoisting/hoist_form.h"'
plant shell/qt/form_window.cpp '  #  include <travel/travel_form.h>'
plant shell/form.h '#include "program/all_forms.h"'
plant hoisting/hoist_form.cpp '#include "travel/travel_calc.h"'
plant travel/travel_form.cpp '#include "program/all_forms.h"'
echo "every planted include was found"
