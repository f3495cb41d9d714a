#!/bin/sh
# Installs what is missing, builds everything and runs every test: the core
# and window tests, then the core tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the core tests cross-built for Windows
# and run under Wine (headless, in a Wine prefix of their own).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
jobs=$(nproc)

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j"$jobs"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

cmake -S "$root" -B "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DZEDEZUVA_GUI=OFF -DZEDEZUVA_SANITIZE=ON
cmake --build "$root/build-sanitize" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build-sanitize" --output-on-failure -j"$jobs"

cmake -S "$root" -B "$root/build-win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DZEDEZUVA_GUI=OFF
cmake --build "$root/build-win" -j"$jobs"
ctest --test-dir "$root/build-win" --output-on-failure
