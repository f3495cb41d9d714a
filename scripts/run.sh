#!/bin/sh
# Installs what is missing, builds the program and starts it. The folder you
# start it from is its working folder (where dorpath.txt is kept).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j"$(nproc)" --target zedezuva
exec "$root/build/zedezuva"
